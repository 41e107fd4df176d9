// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Every card's beginning: the character, the bold title and the muted line.
// A card's own content goes below.
Column {
    id: card

    required property OnboardingViewModel model
    // Step 0 shows the character on a tile.
    property bool tile: false
    default property alias content: contentColumn.data

    spacing: Theme.space.lg

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.tile ? Theme.space.x6 * 2 + Theme.space.x4 : character.width
        height: width

        Rectangle {
            anchors.fill: parent
            visible: card.tile
            radius: Theme.radius.xl
            color: Theme.surfaceMuted
        }
        PixelCharacter {
            id: character
            objectName: "character"
            anchors.centerIn: parent
            size: card.model.screen.characterSize
            animationName: card.model.screen.character
        }
    }

    Column {
        width: parent.width
        spacing: Theme.space.sm

        Text {
            objectName: "cardTitle"
            Accessible.role: Accessible.Heading
            width: parent.width
            text: card.model.screen.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.bodyFont.family
            font.pixelSize: Theme.fontSize.heading
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "cardLine"
            width: parent.width
            text: card.model.screen.line
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.bodyFont
            color: Theme.textMuted
        }
    }

    Column {
        id: contentColumn
        width: parent.width
        spacing: Theme.space.md
    }
}
