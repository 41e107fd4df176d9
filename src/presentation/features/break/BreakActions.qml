// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// What the break mode allows now: snooze and skip, skip, the locked card, the
// two-tap emergency skip, or the note that none are left.
Item {
    id: actions

    required property BreakSessionViewModel model
    readonly property int kind: model.screen.actions

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Loader {
        id: loader
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: {
            switch (actions.kind) {
            case BreakSessionViewModel.SnoozeAndSkip: return snoozeAndSkip
            case BreakSessionViewModel.Skip: return skipOnly
            case BreakSessionViewModel.LockedSkip: return locked
            case BreakSessionViewModel.EmergencySkip: return emergency
            case BreakSessionViewModel.NoSkipsLeft: return noneLeft
            }
            return null
        }
    }

    Component {
        id: snoozeAndSkip
        Row {
            spacing: Theme.space.ml
            OutlinedButton { objectName: "snoozeButton"; text: qsTr("Snooze"); onClicked: actions.model.snooze() }
            OutlinedButton { objectName: "skipButton"; text: qsTr("Skip the rest"); onClicked: actions.model.skip() }
        }
    }
    Component {
        id: skipOnly
        OutlinedButton { objectName: "skipButton"; text: qsTr("Skip the rest"); onClicked: actions.model.skip() }
    }
    Component {
        id: emergency
        OutlinedButton {
            objectName: "emergencyButton"
            text: actions.model.screen.emergencyLabel
            onClicked: actions.model.tapEmergencySkip()
        }
    }
    Component {
        id: noneLeft
        Text {
            objectName: "noSkipsLeft"
            text: qsTr("No emergency skips left today")
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textMuted
        }
    }
    Component {
        id: locked
        Rectangle {
            objectName: "lockedSkip"
            // Read as how far the skip is from unlocking.
            readonly property real value: Math.max(0, Math.min(1, actions.model.screen.unlockProgress))
            readonly property real from: 0
            readonly property real to: 1
            Accessible.role: Accessible.ProgressBar
            Accessible.name: actions.model.screen.lockedText
            width: Theme.layout.lockedCardWidth
            implicitWidth: Theme.layout.lockedCardWidth
            implicitHeight: lockedColumn.implicitHeight + 2 * Theme.space.xl
            height: implicitHeight
            radius: Theme.radius.xl
            color: Theme.surface

            DashedBorder {
                anchors.fill: parent
                radius: Theme.radius.xl
                color: Theme.textMuted
            }
            Column {
                id: lockedColumn
                x: Theme.space.xxl
                y: Theme.space.xl
                width: parent.width - 2 * Theme.space.xxl
                spacing: Theme.space.ml
                Row {
                    width: parent.width
                    spacing: Theme.space.md
                    BreakIcon { name: "lock"; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        width: parent.width - Theme.control.smallIcon - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: actions.model.screen.lockedText
                        textFormat: Text.PlainText
                        font.family: Theme.bodyFont.family
                        font.pixelSize: Theme.fontSize.caption
                        font.bold: true
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }
                }
                Rectangle {
                    width: parent.width
                    height: Theme.space.sm
                    radius: height / 2
                    color: Theme.surfaceMuted
                    Rectangle {
                        width: parent.width * Math.max(0, Math.min(1, actions.model.screen.unlockProgress))
                        height: parent.height
                        radius: height / 2
                        color: Theme.accent
                    }
                }
            }
        }
    }
}
