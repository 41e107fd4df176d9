// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// One entry of a PopupMenu: icon and text. Muted under the pointer, outline
// coloured while pressed, ringed when the keyboard is on it; Space or Enter choose it.
T.ItemDelegate {
    id: item

    property string glyph
    signal triggered()

    width: parent ? parent.width : Theme.control.menuWidth
    implicitHeight: Theme.control.menuItemHeight
    leftPadding: Theme.space.ml
    rightPadding: Theme.space.ml
    hoverEnabled: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: item.text
    Accessible.onPressAction: if (item.enabled) item.triggered()
    opacity: enabled ? 1 : Theme.disabledOpacity
    onClicked: item.triggered()
    Keys.onReturnPressed: item.triggered()
    Keys.onEnterPressed: item.triggered()

    contentItem: Row {
        spacing: Theme.space.ml
        LineIcon {
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            glyph: item.glyph
            iconSize: Theme.control.menuIcon
            ink: Theme.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: Theme.bodyFont
            color: Theme.text
        }
    }
    background: Rectangle {
        radius: Theme.radius.sm
        color: item.down ? Theme.outline : item.enabled && item.hovered ? Theme.surfaceMuted : "transparent"

        FocusRing {
            targetRadius: parent.radius
            visible: item.visualFocus
        }
    }
}
