// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Step 2: the focus length and how strict breaks are.
OnboardingCard {
    id: card

    Row {
        objectName: "workChoice"
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Focus length")
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space.md
        Repeater {
            model: card.model.screen.workLabels
            PillChip {
                required property int index
                required property string modelData
                objectName: "chip" + index
                text: modelData
                selected: card.model.screen.workIndex === index
                onClicked: card.model.chooseWork(index)
            }
        }
    }

    Text {
        width: parent.width
        topPadding: Theme.space.md
        text: qsTr("How strict should I be?")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyBoldFont
        color: Theme.text
    }

    BreakModePicker {
        width: parent.width
        currentIndex: card.model.screen.modeIndex
        onChosen: index => card.model.chooseMode(index)
    }
}
