import QtQuick
import Nubo

// Focus length (with the custom field), break length, heads-up, daily goal and
// working hours.
Column {
    id: pane

    required property SettingsViewModel model

    SettingsLabel { text: "Focus length" }
    PillChoice {
        objectName: "workChoice"
        width: parent.width
        labels: pane.model.screen.workLabels
        currentIndex: pane.model.screen.workIndex
        onChosen: index => pane.model.chooseWork(index)
    }

    Loader {
        objectName: "customField"
        width: parent.width
        active: pane.model.screen.customOpen
        visible: active
        sourceComponent: Column {
            topPadding: Theme.space.lg
            spacing: Theme.space.xs
            OutlinedTextField {
                id: field
                objectName: "customMinutes"
                width: Math.min(parent ? parent.width : 0, Theme.control.height * 6)
                label: "Custom (minutes)"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                Component.onCompleted: text = pane.model.screen.customText
                // Saved only once committed: typing 300 must not store 3, then 30.
                onTextEdited: pane.model.customWorkTyped(text)
                onEditingFinished: pane.model.customWorkChanged(text)
            }
            Text {
                objectName: "customHint"
                leftPadding: Theme.space.lg
                text: pane.model.screen.customError.length > 0 ? pane.model.screen.customError : "1 to 240"
                textFormat: Text.PlainText
                font: Theme.captionFont
                color: pane.model.screen.customError.length > 0 ? Theme.error : Theme.textMuted
            }
        }
    }

    SettingsLabel { text: "Break length" }
    PillChoice {
        objectName: "breakChoice"
        width: parent.width
        labels: pane.model.screen.breakLabels
        currentIndex: pane.model.screen.breakIndex
        onChosen: index => pane.model.chooseBreak(index)
    }

    Item { width: 1; height: Theme.space.md }
    SettingRow {
        width: parent.width
        title: "1 minute heads-up"
        subtitle: "A gentle nudge before each break starts."
        isToggle: true
        checked: pane.model.screen.headsUp
        onToggled: on => pane.model.setHeadsUp(on)
    }

    SettingsLabel { text: "Daily break goal" }
    PillChoice {
        objectName: "goalChoice"
        width: parent.width
        labels: pane.model.screen.goalLabels
        currentIndex: pane.model.screen.goalIndex
        onChosen: index => pane.model.chooseGoal(index)
    }

    Item { width: 1; height: Theme.space.md }
    SettingsWorkingHours {
        objectName: "workingHours"
        width: parent.width
    }
}
