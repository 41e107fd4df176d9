// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A card under the tray icon: the character in its tile, a title, a line of
// explanation and one or two full-width answers. Escape closes the card; Tab
// reaches the buttons, and no button holds focus at first, so typing that
// lands here by accident answers nothing.
Rectangle {
    id: card

    property string sprite: "idle"
    property string title
    property string body
    property string primaryText
    property string secondaryText
    property bool secondaryVisible: true

    signal primaryClicked()
    signal secondaryClicked()
    signal closeRequested()

    color: Theme.surface
    border.width: Theme.control.border
    border.color: Theme.outline
    focus: true

    Keys.onEscapePressed: card.closeRequested()

    Column {
        objectName: "cardColumn"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.space.x4

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.character.tile
            height: Theme.character.tile
            radius: Theme.radius.xl
            color: Theme.surfaceMuted

            PixelCharacter {
                objectName: "cardCharacter"
                anchors.centerIn: parent
                size: Theme.character.large
                animationName: card.sprite
            }
        }

        Item { width: 1; height: Theme.space.xxl }

        Text {
            objectName: "cardTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.titleFont
            color: Theme.text
        }

        Item { width: 1; height: Theme.space.md }

        Text {
            objectName: "cardBody"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // The last word never stands alone on a line ("0:28." under "Starting in").
            text: card.body.replace(/ (\S+)$/, "\u00a0$1")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.bodyFont
            color: Theme.textMuted
        }

        Item { width: 1; height: Theme.space.x4 }

        FilledButton {
            objectName: "primaryButton"
            width: parent.width
            text: card.primaryText
            onClicked: card.primaryClicked()
        }

        Item { width: 1; height: Theme.space.ml; visible: card.secondaryVisible }

        OutlinedButton {
            objectName: "secondaryButton"
            width: parent.width
            visible: card.secondaryVisible
            text: card.secondaryText
            onClicked: card.secondaryClicked()
        }
    }
}
