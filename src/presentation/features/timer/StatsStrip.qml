// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Today's numbers in one rounded panel, equal-width cells.
Rectangle {
    id: strip

    property TimerViewModel model
    readonly property int cells: model && model.screen.waterVisible ? 4 : 3

    implicitHeight: row.implicitHeight + 2 * Theme.space.lg
    radius: Theme.radius.panel
    color: Theme.surfaceMuted

    Row {
        id: row
        objectName: "statsRow"
        y: Theme.space.lg
        width: strip.width
        StripItem {
            width: strip.width / strip.cells
            value: strip.model ? strip.model.screen.breaksText : ""
            label: qsTr("Breaks today")
        }
        StripItem {
            width: strip.width / strip.cells
            value: strip.model ? strip.model.screen.focusText : ""
            label: qsTr("Focus")
        }
        StripItem {
            width: strip.width / strip.cells
            value: strip.model ? strip.model.screen.streakText : ""
            label: qsTr("Day streak")
            icon: "flame"
        }
        StripItem {
            objectName: "waterCell"
            visible: strip.cells === 4
            width: strip.width / strip.cells
            value: strip.model ? strip.model.screen.waterText : ""
            label: qsTr("Water")
        }
    }
}
