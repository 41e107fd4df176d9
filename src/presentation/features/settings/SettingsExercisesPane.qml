import QtQuick
import Nubo

// One row per exercise with its length and a switch; the last one on cannot go off.
Column {
    id: pane

    required property SettingsViewModel model

    Item { width: 1; height: Theme.space.md }

    Repeater {
        model: pane.model.exercises
        SettingRow {
            required property var modelData
            required property int index
            objectName: "exercise" + index
            width: pane.width
            title: modelData.title
            subtitle: modelData.instruction
            detail: modelData.lengthText
            isToggle: true
            checked: modelData.enabled
            toggleEnabled: !modelData.locked
            onToggled: on => pane.model.setExerciseEnabled(modelData.id, on)
        }
    }
}
