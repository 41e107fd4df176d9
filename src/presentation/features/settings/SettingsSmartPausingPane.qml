// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Pausing when away, holding during calls and for full-screen apps, do not
// disturb and the away threshold.
Column {
    id: pane

    required property SettingsViewModel model

    Item { width: 1; height: Theme.space.md }

    SettingRow {
        width: parent.width
        title: qsTr("Pause when I'm away")
        subtitle: qsTr("No keyboard or mouse for a while counts as a break.")
        isToggle: true
        checked: pane.model.screen.pauseWhenAway
        onToggled: on => pane.model.setPauseWhenAway(on)
    }
    SettingRow {
        width: parent.width
        title: qsTr("Hold breaks during calls")
        subtitle: qsTr("Waits until your call ends. A camera or microphone in use counts as a call.")
        isToggle: true
        checked: pane.model.screen.holdDuringCalls
        onToggled: on => pane.model.setHoldDuringCalls(on)
    }
    SettingsFullScreenHold {
        objectName: "fullScreenHold"
        width: parent.width
    }
    SettingRow {
        objectName: "doNotDisturbRow"
        width: parent.width
        title: qsTr("Do not disturb")
        subtitle: qsTr("Silence all reminders until you turn this off.")
        isToggle: true
        checked: pane.model.screen.doNotDisturb
        onToggled: on => pane.model.setDoNotDisturb(on)
    }

    SettingsLabel { text: qsTr("Count me as away after") }
    PillChoice {
        objectName: "idleChoice"
        Accessible.name: qsTr("Count me as away after")
        width: parent.width
        labels: pane.model.screen.idleLabels
        currentIndex: pane.model.screen.idleIndex
        onChosen: index => pane.model.chooseIdle(index)
    }
}
