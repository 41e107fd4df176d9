// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// The suggestion after repeated skips, the three modes, and the mode's own
// control: the unlock share in medium, the emergency skips in hard.
Column {
    id: pane

    required property SettingsViewModel model

    Item { width: 1; height: Theme.space.xl }

    Rectangle {
        objectName: "suggestionCard"
        visible: pane.model.screen.suggestionVisible
        width: parent.width
        height: visible ? suggestion.implicitHeight + 2 * Theme.space.xxl : 0
        radius: Theme.radius.lg
        color: Theme.surfaceMuted
        border.width: Theme.control.border
        border.color: Theme.outline

        Column {
            id: suggestion
            anchors.fill: parent
            anchors.margins: Theme.space.xxl
            spacing: Theme.space.lg

            Text {
                objectName: "suggestionText"
                width: parent.width
                text: pane.model.screen.suggestionText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.bodyBoldFont
                color: Theme.text
            }
            Flow {
                width: parent.width
                spacing: Theme.space.md
                FilledButton {
                    objectName: "acceptSuggestion"
                    text: pane.model.screen.suggestionAcceptText
                    onClicked: pane.model.acceptSuggestion()
                }
                OutlinedButton {
                    objectName: "keepMode"
                    text: pane.model.screen.suggestionKeepText
                    onClicked: pane.model.dismissSuggestion()
                }
            }
        }
    }
    Item { visible: pane.model.screen.suggestionVisible; width: 1; height: Theme.space.xxl }

    BreakModePicker {
        width: parent.width
        columns: 2
        badgeBelow: false
        currentIndex: pane.model.screen.modeIndex
        onChosen: index => pane.model.chooseMode(index)
    }

    Item {
        objectName: "unlockControls"
        visible: pane.model.screen.unlockVisible
        width: parent.width
        height: visible ? unlockLabel.height + slider.height : 0

        SettingsLabel {
            id: unlockLabel
            width: parent.width
            text: pane.model.screen.unlockText
        }
        ValueSlider {
            id: slider
            anchors.top: unlockLabel.bottom
            objectName: "unlockSlider"
            width: parent.width
            from: 10
            to: 90
            stepSize: 5
            snapMode: T.Slider.SnapAlways
            value: pane.model.screen.unlockPercent
            Accessible.name: pane.model.screen.unlockText
            onMoved: pane.model.setSkipUnlockPercent(value)
        }
        // The value while it is dragged, above the handle's centre.
        Item {
            id: bubbleAnchor
            visible: slider.pressed
            y: slider.y
            // Followed only while dragged, so building the slider does not feed back into it.
            Binding on x {
                when: slider.pressed
                value: slider.x + slider.leftPadding
                       + slider.visualPosition * (slider.availableWidth - slider.handle.width) + slider.handle.width / 2
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                implicitWidth: bubble.implicitWidth + 2 * Theme.space.md
                implicitHeight: bubble.implicitHeight + 2 * Theme.space.xs
                radius: Theme.radius.sm
                color: Theme.secondary
                Text {
                    id: bubble
                    anchors.centerIn: parent
                    text: pane.model.percentText(slider.value)
                    textFormat: Text.PlainText
                    font: Theme.captionFont
                    color: Theme.onSecondary
                }
            }
        }
    }

    Column {
        objectName: "emergencyControls"
        visible: pane.model.screen.emergencyVisible
        width: parent.width

        SettingsLabel { text: qsTr("Emergency skips per day") }
        PillChoice {
            objectName: "emergencyChoice"
        Accessible.name: qsTr("Emergency skips per day")
            width: parent.width
            labels: pane.model.screen.emergencyLabels
            currentIndex: pane.model.screen.emergencyIndex
            onChosen: index => pane.model.chooseEmergency(index)
        }
    }
}
