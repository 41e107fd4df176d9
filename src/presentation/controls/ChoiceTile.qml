// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// A large choice among a few: icon, main label, small label. Selected: filled and
// bordered in the accent with on-accent ink. A button, so Tab reaches it and
// Space or Enter choose it.
T.RadioButton {
    id: tile

    property string glyph
    property string mainLabel
    property string smallLabel
    property bool selected: false

    property color ink: selected ? Theme.onAccent : Theme.text

    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    padding: Theme.space.xl
    leftPadding: Theme.space.md
    rightPadding: Theme.space.md
    hoverEnabled: true
    // A radio button to a screen reader, checked while selected. The selection is
    // the owner's: a click that checks it hands it back to `selected`.
    autoExclusive: false
    checked: tile.selected
    onToggled: tile.checked = Qt.binding(() => tile.selected)
    Accessible.role: Accessible.RadioButton
    Accessible.name: tile.mainLabel
    Accessible.description: tile.smallLabel
    // Pressed or toggled through the accessibility interface as by Space.
    Accessible.onPressAction: if (tile.enabled) tile.clicked()
    Accessible.onToggleAction: if (tile.enabled) tile.clicked()
    opacity: enabled ? 1 : Theme.disabledOpacity
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Behavior on ink { ColorAnimation { duration: Theme.duration.normal } }

    contentItem: Column {
        id: content
        spacing: Theme.space.xs

        LineIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: tile.glyph
            iconSize: Theme.control.largeIcon
            ink: tile.ink
        }
        Text {
            objectName: "tileMain"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.mainLabel
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.titleFont
            color: tile.ink
        }
        Text {
            objectName: "tileSmall"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.smallLabel
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.captionFont
            color: tile.ink
        }
    }

    background: Rectangle {
        radius: Theme.radius.panel
        color: tile.selected ? (tile.down ? Qt.darker(Theme.accent, 1.12) : tile.enabled && tile.hovered ? Qt.lighter(Theme.accent, 1.1) : Theme.accent)
                             : tile.down ? Theme.outline : tile.enabled && tile.hovered ? Theme.surfaceMuted : Theme.surface
        border.width: Theme.control.border
        border.color: tile.selected ? Theme.accent : Theme.outline

        Behavior on color { ColorAnimation { duration: Theme.duration.normal } }
        Behavior on border.color { ColorAnimation { duration: Theme.duration.normal } }

        FocusRing {
            targetRadius: parent.radius
            visible: tile.visualFocus
        }
    }
}
