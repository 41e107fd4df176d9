// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The break modes as cards, `columns` to a row, every card as tall as the
// tallest so rows line up; the current mode is selected.
Grid {
    id: picker

    /// The picker's index of the current mode, -1 for none.
    property int currentIndex: -1
    property bool badgeBelow: true

    signal chosen(int index)

    objectName: "modeCards"
    columns: 3
    spacing: Theme.space.lg
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Break mode")

    readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
    readonly property real cardHeight: {
        let h = 0
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName.startsWith("modeCard"))
                h = Math.max(h, children[i].implicitHeight)
        }
        return h
    }

    Repeater {
        model: BreakModeChoices.titles.length
        OptionCard {
            required property int index
            objectName: "modeCard" + index
            width: picker.cardWidth
            height: picker.cardHeight
            title: BreakModeChoices.titles[index]
            description: BreakModeChoices.descriptions[index]
            badge: BreakModeChoices.badges[index]
            badgeBelow: picker.badgeBelow
            selected: picker.currentIndex === index
            onClicked: picker.chosen(index)
        }
    }
}
