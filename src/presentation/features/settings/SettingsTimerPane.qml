// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Focus length (with the custom field), break length, heads-up, daily goal and
// working hours.
Column {
    id: pane

    required property SettingsViewModel model

    SettingsLabel { text: qsTr("Focus length") }
    PillChoice {
        objectName: "workChoice"
        Accessible.name: qsTr("Focus length")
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
                label: qsTr("Custom (minutes)")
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
                readonly property string range: qsTr("%1 to %2").arg(Number(1).toLocaleString(Qt.locale(), "f", 0))
                                                                 .arg(Number(240).toLocaleString(Qt.locale(), "f", 0))
                text: pane.model.screen.customError.length > 0 ? pane.model.screen.customError : range
                textFormat: Text.PlainText
                font: Theme.captionFont
                color: pane.model.screen.customError.length > 0 ? Theme.error : Theme.textMuted
            }
        }
    }

    SettingsLabel { text: qsTr("Break length") }
    PillChoice {
        objectName: "breakChoice"
        Accessible.name: qsTr("Break length")
        width: parent.width
        labels: pane.model.screen.breakLabels
        currentIndex: pane.model.screen.breakIndex
        onChosen: index => pane.model.chooseBreak(index)
    }

    Item { width: 1; height: Theme.space.md }
    SettingRow {
        width: parent.width
        title: qsTr("1 minute heads-up")
        subtitle: qsTr("A gentle nudge before each break starts.")
        isToggle: true
        checked: pane.model.screen.headsUp
        onToggled: on => pane.model.setHeadsUp(on)
    }

    SettingsLabel { text: qsTr("Daily break goal") }
    PillChoice {
        objectName: "goalChoice"
        Accessible.name: qsTr("Daily break goal")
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
