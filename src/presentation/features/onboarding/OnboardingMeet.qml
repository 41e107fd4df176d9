// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Step 0: Nubo waves, and four lines say what it does.
OnboardingCard {
    id: card

    tile: true

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.space.x6 * 9 + Theme.space.md)
        topPadding: Theme.space.sm
        spacing: Theme.space.md

        Repeater {
            model: card.model.screen.meetRows
            Row {
                required property var modelData
                width: parent.width
                spacing: Theme.space.lg
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.emoji
                    Accessible.ignored: true
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: Theme.control.icon
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    text: modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.bodyFont
                    color: Theme.text
                }
            }
        }
    }
}
