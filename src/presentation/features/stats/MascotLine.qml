// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Nubo with a line about the day, in a rounded speech bubble.
Item {
    id: line

    property StatsViewModel model

    implicitHeight: Math.max(character.height, bubble.height)

    PixelCharacter {
        id: character
        objectName: "statsCharacter"
        anchors.verticalCenter: parent.verticalCenter
        width: line.model ? line.model.screen.characterSize : 0
        height: width
        size: width
        animationName: line.model ? line.model.screen.characterAnimation : "thumbsUp"
    }

    TextMetrics {
        id: metrics
        font: Theme.bodyFont
        text: line.model ? line.model.screen.message : ""
    }

    Rectangle {
        id: bubble
        objectName: "speechBubble"
        anchors.left: character.right
        anchors.leftMargin: Theme.space.lg
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(metrics.advanceWidth + 2 * Theme.space.xxl + Theme.space.xxs,
                        line.width - character.width - Theme.space.lg)
        height: message.implicitHeight + 2 * Theme.space.lg
        radius: Theme.radius.xl
        color: Theme.surfaceMuted
        border.width: Theme.control.border
        border.color: Theme.outline

        Text {
            id: message
            objectName: "mascotMessage"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            x: Theme.space.xxl
            anchors.verticalCenter: parent.verticalCenter
            width: bubble.width - 2 * Theme.space.xxl
            text: line.model ? line.model.screen.message : ""
            // Carries the user's name.
            textFormat: Text.PlainText
            font: Theme.bodyFont
            color: Theme.text
            wrapMode: Text.WordWrap
        }
    }
}
