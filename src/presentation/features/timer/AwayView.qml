// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// While the user has stepped away: the character with its lunchbox and the time
// left.
Item {
    id: away

    property TimerViewModel model

    Column {
        anchors.centerIn: parent
        width: away.width - 2 * Theme.space.x3

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.character.tile
            height: Theme.character.tile
            radius: Theme.radius.xl
            color: Theme.surfaceMuted

            PixelCharacter {
                objectName: "awayCharacter"
                anchors.centerIn: parent
                size: Theme.character.large
                animationName: away.model.screen.sprite
            }
        }

        Item { width: 1; height: Theme.space.x2 }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Enjoy your break!")
            textFormat: Text.PlainText
            font: Theme.titleFont
            color: Theme.text
        }

        Item { width: 1; height: Theme.space.md }

        Text {
            objectName: "awayClock"
            anchors.horizontalCenter: parent.horizontalCenter
            text: away.model.screen.awayClock
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Time left: %1").arg(spokenAway.text)
            textFormat: Text.PlainText
            font.family: Theme.displayFont.family
            font.pixelSize: Theme.fontSize.clockLarge
            font.weight: Font.Bold
            color: Theme.text

            SpokenText {
                id: spokenAway
                source: away.model.screen.awayClock
            }
        }

        Item { width: 1; height: Theme.space.md }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Your timer restarts when you're back.")
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textMuted
        }

        Item { width: 1; height: Theme.space.x2 }

        OutlinedButton {
            objectName: "backEarlyButton"
            width: parent.width
            text: qsTr("I'm back early")
            onClicked: away.model.endStepAway()
        }
    }
}
