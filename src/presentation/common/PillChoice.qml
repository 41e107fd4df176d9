// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A wrapping row of pills, one per label, in order. The pill at currentIndex is
// selected (none when it is -1); a click reports the pill's index.
Flow {
    id: choice

    property var labels: []
    property int currentIndex: -1
    signal chosen(int index)

    spacing: Theme.space.md
    // The page names the group after the label above it.
    Accessible.role: Accessible.Grouping

    Repeater {
        model: choice.labels
        PillChip {
            required property int index
            required property string modelData
            objectName: "chip" + index
            text: modelData
            selected: index === choice.currentIndex
            onClicked: choice.chosen(index)
        }
    }
}
