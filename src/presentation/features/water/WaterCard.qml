// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// "/water": the card under the tray icon while a water reminder is up. It is shown
// without taking focus; once the user presses into it, Escape skips like
// "Skip for now".
Rectangle {
    id: card

    readonly property alias model: vm
    // The character at 56 by 56 in its tile.
    readonly property int characterSize: Theme.space.x6 + Theme.space.md

    color: Theme.surface
    border.width: Theme.control.border
    border.color: Theme.outline
    focus: true
    Keys.onEscapePressed: vm.skip()

    WaterCardViewModel {
        id: vm
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.space.x3
        spacing: Theme.space.xxl

        Row {
            width: parent.width
            spacing: Theme.space.lg

            Rectangle {
                id: tile
                width: card.characterSize + 2 * Theme.space.md
                height: width
                radius: Theme.radius.lg
                color: Theme.surfaceMuted

                PixelCharacter {
                    objectName: "waterCharacter"
                    anchors.centerIn: parent
                    size: card.characterSize
                    fitArt: Theme.character.smallFit
                    animationName: "coffee"
                }
            }

            Column {
                width: parent.width - tile.width - parent.spacing
                anchors.verticalCenter: tile.verticalCenter
                spacing: Theme.space.xs

                Text {
                    objectName: "greeting"
                    width: parent.width
                    text: vm.screen.greeting
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.titleFont
                    color: Theme.text
                }
                Text {
                    objectName: "todayText"
                    width: parent.width
                    text: vm.screen.todayText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.bodyFont
                    color: Theme.textMuted
                }
            }
        }

        Row {
            id: presets
            objectName: "presets"
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("How much did you drink?")
            width: parent.width
            spacing: Theme.space.md

            Repeater {
                model: vm.screen.presetLabels
                FilledButton {
                    required property int index
                    required property string modelData
                    objectName: "preset" + index
                    width: (presets.width - presets.spacing * (vm.screen.presetLabels.length - 1)) / vm.screen.presetLabels.length
                    leftPadding: Theme.space.md
                    rightPadding: Theme.space.md
                    text: modelData
                    onClicked: vm.answerPreset(index)
                }
            }
        }

        Loader {
            objectName: "typedRow"
            width: parent.width
            active: vm.screen.otherOpen
            visible: active
            sourceComponent: Row {
                spacing: Theme.space.md

                MillilitreField {
                    id: typed
                    objectName: "typedAmount"
                    Accessible.name: qsTr("Amount in millilitres")
                    width: parent.width - add.width - parent.spacing
                    // The text stays with the card while the row is closed.
                    Component.onCompleted: {
                        text = vm.screen.typedText
                        forceActiveFocus()
                    }
                    onTextEdited: vm.setTypedText(text)
                    onAccepted: vm.addTyped()
                }
                FilledButton {
                    id: add
                    objectName: "addButton"
                    text: qsTr("Add")
                    Accessible.name: qsTr("Add this amount")
                    enabled: vm.screen.addEnabled
                    onClicked: vm.addTyped()
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space.x3
        height: other.height

        TextButton {
            id: other
            objectName: "otherButton"
            anchors.left: parent.left
            text: qsTr("Other")
            Accessible.name: qsTr("Other amount")
            onClicked: vm.toggleOther()
        }
        TextButton {
            objectName: "skipButton"
            anchors.right: parent.right
            text: qsTr("Skip for now")
            onClicked: vm.skip()
        }
    }
}
