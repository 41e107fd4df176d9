// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Step 3: water reminders (with their choices while on), smart pausing,
// heads-up and launch at login.
OnboardingCard {
    id: card

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.space.x6 * 10 + Theme.space.x3)

        SettingRow {
            objectName: "waterRow"
            width: parent.width
            title: qsTr("Water reminders")
            subtitle: qsTr("I'll ask now and then how much you've had and keep a tally.")
            showDivider: !card.model.screen.waterEnabled
            isToggle: true
            checked: card.model.screen.waterEnabled
            onToggled: on => card.model.setWaterEnabled(on)
        }

        Column {
            objectName: "waterChoices"
            visible: card.model.screen.waterEnabled
            width: parent.width
            spacing: Theme.space.md
            bottomPadding: Theme.space.lg

            Text {
                text: qsTr("Remind me every")
                textFormat: Text.PlainText
                font: Theme.bodyBoldFont
                color: Theme.text
            }
            PillChoice {
                width: parent.width
                Accessible.name: qsTr("Remind me every")
                labels: card.model.screen.waterIntervalLabels
                currentIndex: card.model.screen.waterIntervalIndex
                onChosen: index => card.model.chooseWaterInterval(index)
            }
            Text {
                text: qsTr("Daily goal")
                textFormat: Text.PlainText
                font: Theme.bodyBoldFont
                color: Theme.text
            }
            PillChoice {
                width: parent.width
                Accessible.name: qsTr("Daily goal")
                labels: card.model.screen.waterGoalLabels
                currentIndex: card.model.screen.waterGoalIndex
                onChosen: index => card.model.chooseWaterGoal(index)
            }
            Rectangle {
                width: parent.width
                height: Theme.control.border
                color: Theme.outline
            }
        }

        SettingRow {
            width: parent.width
            title: qsTr("Pause when I'm away")
            subtitle: qsTr("Stop the timer when there is no keyboard or mouse.")
            isToggle: true
            checked: card.model.screen.pauseWhenAway
            onToggled: on => card.model.setPauseWhenAway(on)
        }
        SettingRow {
            width: parent.width
            title: qsTr("Hold breaks during calls")
            subtitle: qsTr("No stretch breaks while your camera or mic is on.")
            isToggle: true
            checked: card.model.screen.holdDuringCalls
            onToggled: on => card.model.setHoldDuringCalls(on)
        }
        SettingRow {
            width: parent.width
            title: qsTr("Heads-up")
            subtitle: qsTr("A short warning before each break.")
            isToggle: true
            checked: card.model.screen.headsUp
            onToggled: on => card.model.setHeadsUp(on)
        }

        // Launch at login is asked of the system at once.
        SettingRow {
            objectName: "allowRow"
            width: parent.width
            title: qsTr("Launch at login")
            subtitle: card.model.screen.launchLine

            FilledButton {
                objectName: "allowedButton"
                visible: card.model.screen.launchAtLogin
                small: true
                text: qsTr("✓ Allowed")
                Accessible.name: qsTr("Launch at login allowed")
                Accessible.description: qsTr("Press to turn it off")
                onClicked: card.model.setLaunchAtLogin(false)
            }
            OutlinedButton {
                objectName: "allowButton"
                visible: !card.model.screen.launchAtLogin
                small: true
                text: qsTr("Allow")
                Accessible.name: qsTr("Allow launch at login")
                onClicked: card.model.setLaunchAtLogin(true)
            }
        }
    }
}
