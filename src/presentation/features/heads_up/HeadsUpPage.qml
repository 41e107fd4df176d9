// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// "/heads-up": the top-right card in the final minute before a break. It shows
// without taking focus; once the user clicks into it, Tab reaches the buttons
// and Escape answers it like "Got it".
Rectangle {
    id: page

    readonly property alias model: vm

    color: Theme.surface
    border.width: Theme.control.border
    border.color: Theme.outline
    focus: true

    Keys.onEscapePressed: vm.gotIt()

    HeadsUpViewModel {
        id: vm
    }

    Row {
        anchors.fill: parent
        anchors.margins: Theme.space.xxl
        spacing: Theme.space.xl

        Rectangle {
            objectName: "tile"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.character.small
            height: Theme.character.small
            radius: Theme.radius.lg
            color: Theme.surfaceMuted

            PixelCharacter {
                objectName: "character"
                anchors.centerIn: parent
                size: Theme.character.small
                fitArt: Theme.character.smallFit
                animationName: vm.screen.sprite
            }
        }

        Column {
            id: column
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - Theme.character.small - parent.spacing
            spacing: Theme.space.xxs

            Text {
                objectName: "breakIn"
                width: parent.width
                text: vm.screen.breakInText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.titleFont
                color: Theme.text
            }

            Text {
                objectName: "message"
                width: parent.width
                text: vm.screen.message
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.bodyFont
                color: Theme.textMuted
            }

            Item { width: 1; height: Theme.space.sm }

            Row {
                anchors.right: parent.right
                spacing: Theme.space.ml

                OutlinedButton {
                    objectName: "gotItButton"
                    text: vm.screen.gotItText
                    onClicked: vm.gotIt()
                }
                FilledButton {
                    objectName: "startNowButton"
                    text: vm.screen.startNowText
                    onClicked: vm.startNow()
                }
            }
        }
    }
}
