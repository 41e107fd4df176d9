// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Water reminders, their interval, the daily goal and the three quick amounts.
Column {
    id: pane

    required property SettingsViewModel model

    Item { width: 1; height: Theme.space.md }

    SettingRow {
        objectName: "waterRow"
        width: parent.width
        title: qsTr("Water reminders")
        subtitle: qsTr("Only while the timer is running.")
        isToggle: true
        checked: pane.model.screen.waterEnabled
        onToggled: on => pane.model.setWaterEnabled(on)
    }

    SettingsLabel { text: qsTr("Remind me every") }
    PillChoice {
        objectName: "waterIntervalChoice"
        Accessible.name: qsTr("Remind me every")
        width: parent.width
        labels: pane.model.screen.waterIntervalLabels
        currentIndex: pane.model.screen.waterIntervalIndex
        onChosen: index => pane.model.chooseWaterInterval(index)
    }

    SettingsLabel { text: qsTr("Daily goal") }
    PillChoice {
        objectName: "waterGoalChoice"
        Accessible.name: qsTr("Daily goal")
        width: parent.width
        labels: pane.model.screen.waterGoalLabels
        currentIndex: pane.model.screen.waterGoalIndex
        onChosen: index => pane.model.chooseWaterGoal(index)
    }

    SettingsLabel { text: qsTr("Quick amounts") }
    Flow {
        width: parent.width
        spacing: Theme.space.lg
        Repeater {
            // Built once: the fields keep what is typed while the presets change.
            model: pane.model.screen.waterPresets.length
            AmountField {
                required property int index
                objectName: "preset" + index
                name: qsTr("Quick amount %1, in millilitres").arg(index + 1)
                amount: pane.model.screen.waterPresets[index]
                onAmountEdited: ml => pane.model.setWaterPreset(index, ml)
            }
        }
    }
}
