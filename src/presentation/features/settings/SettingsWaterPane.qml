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
        title: "Water reminders"
        subtitle: "Only while the timer is running."
        isToggle: true
        checked: pane.model.waterEnabled
        onToggled: on => pane.model.setWaterEnabled(on)
    }

    SettingsLabel { text: "Remind me every" }
    PillChoice {
        objectName: "waterIntervalChoice"
        width: parent.width
        labels: pane.model.waterIntervalLabels
        currentIndex: pane.model.waterIntervalIndex
        onChosen: index => pane.model.chooseWaterInterval(index)
    }

    SettingsLabel { text: "Daily goal" }
    PillChoice {
        objectName: "waterGoalChoice"
        width: parent.width
        labels: pane.model.waterGoalLabels
        currentIndex: pane.model.waterGoalIndex
        onChosen: index => pane.model.chooseWaterGoal(index)
    }

    SettingsLabel { text: "Quick amounts" }
    Flow {
        width: parent.width
        spacing: Theme.space.lg
        Repeater {
            // Built once: the fields keep what is typed while the presets change.
            model: pane.model.waterPresets.length
            Column {
                id: amount
                required property int index
                spacing: Theme.space.xs
                property string error
                OutlinedTextField {
                    objectName: "preset" + amount.index
                    width: Theme.control.height * 3
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    Component.onCompleted: text = String(pane.model.waterPresets[amount.index])
                    onTextEdited: {
                        amount.error = pane.model.presetError(text)
                        if (amount.error.length === 0)
                            pane.model.setWaterPreset(amount.index, parseInt(text, 10))
                    }
                }
                Text {
                    leftPadding: Theme.space.lg
                    text: amount.error.length > 0 ? amount.error : "ml"
                    textFormat: Text.PlainText
                    font: Theme.captionFont
                    color: amount.error.length > 0 ? Theme.error : Theme.textMuted
                }
            }
        }
    }
}
