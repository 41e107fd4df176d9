// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The user's name, launch at login, the menu-bar timer, sounds, motion and appearance.
Column {
    id: pane

    required property SettingsViewModel model

    SettingsLabel { text: qsTr("Your name") }
    OutlinedTextField {
        id: nameField
        objectName: "nameField"
        width: Math.min(parent.width, Theme.space.x6 * 6 + Theme.space.x5)
        placeholderText: qsTr("Nubo greets you by name")
        Accessible.name: qsTr("Your name")
        capitalizeWords: true
        // Filled once from the stored name; the field keeps what is typed.
        Component.onCompleted: text = pane.model.screen.userName
        onTextEdited: {
            const cut = pane.model.cutName(text)
            if (cut !== text)
                text = cut
            pane.model.setUserName(text)
        }
    }

    Item { width: 1; height: Theme.space.md }
    SettingRow {
        objectName: "launchRow"
        width: parent.width
        title: qsTr("Launch at login")
        subtitle: pane.model.screen.launchSubtitle
        isToggle: true
        checked: pane.model.screen.launchAtLogin
        onToggled: on => pane.model.setLaunchAtLogin(on)
    }
    SettingRow {
        width: parent.width
        title: qsTr("Show timer in the panel")
        subtitle: qsTr("Show the countdown next to the character.")
        isToggle: true
        checked: pane.model.screen.showTimerInMenuBar
        onToggled: on => pane.model.setShowTimerInMenuBar(on)
    }
    SettingRow {
        width: parent.width
        title: qsTr("Sounds")
        subtitle: qsTr("Play a soft chime when a break starts.")
        isToggle: true
        checked: pane.model.screen.sounds
        onToggled: on => pane.model.setSounds(on)
    }
    SettingRow {
        objectName: "reduceMotionRow"
        width: parent.width
        title: qsTr("Reduce motion")
        subtitle: pane.model.screen.reduceMotionSubtitle
        showDivider: false
        isToggle: true
        checked: pane.model.screen.reduceMotion
        onToggled: on => pane.model.setReduceMotion(on)
    }

    SettingsLabel { text: qsTr("Appearance") }
    PillChoice {
        objectName: "appearanceChoice"
        Accessible.name: qsTr("Appearance")
        width: parent.width
        labels: pane.model.screen.appearanceLabels
        currentIndex: pane.model.screen.appearanceIndex
        onChosen: index => pane.model.chooseAppearance(index)
    }
}
