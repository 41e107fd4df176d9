// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// One row per exercise with its length and a switch; the last one on cannot go off.
Column {
    id: pane

    required property SettingsViewModel model

    Item { width: 1; height: Theme.space.md }

    Repeater {
        // Built once: a toggle updates its row in place, so the switch keeps the
        // keyboard focus and the page does not scroll.
        model: pane.model.screen.exercises.length
        SettingRow {
            required property int index
            readonly property var exercise: pane.model.screen.exercises[index]
            objectName: "exercise" + index
            width: pane.width
            title: exercise.title
            subtitle: exercise.instruction
            detail: exercise.lengthText
            isToggle: true
            checked: exercise.enabled
            toggleEnabled: !exercise.locked
            onToggled: on => pane.model.setExerciseEnabled(exercise.id, on)
        }
    }
}
