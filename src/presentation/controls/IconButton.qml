// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// A compact round button showing a drawn line icon (see LineIcon), with an
// optional tooltip. Lit under the pointer, outline coloured while pressed, ringed
// when the keyboard is on it; Space or Enter press it.
T.Button {
    id: control

    property string glyph: "back"
    property int iconSize: Theme.control.icon
    property string toolTipText
    readonly property alias toolTip: tip

    implicitWidth: Theme.control.compactHeight
    implicitHeight: Theme.control.compactHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    // An icon says nothing to a screen reader: the tooltip is the name, and a
    // button without one is reported when the page is built.
    Accessible.role: Accessible.Button
    Accessible.name: control.toolTipText
    // Pressed through the accessibility interface as by Space.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Component.onCompleted: if (Accessible.name.length === 0) console.warn("IconButton without an accessible name:", objectName)
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Item {
        implicitWidth: control.iconSize
        implicitHeight: control.iconSize
        LineIcon {
            anchors.centerIn: parent
            glyph: control.glyph
            iconSize: control.iconSize
            ink: Theme.text
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.outline : control.enabled && control.hovered ? Theme.surface : "transparent"

        FocusRing {
            targetRadius: parent.radius
            visible: control.visualFocus
        }
    }

    HoverToolTip {
        id: tip
        text: control.toolTipText
        visible: control.toolTipText.length > 0 && (control.hovered || control.visualFocus) && !control.down
    }
}
