// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Today's water: the ring against the goal, the totals, the hydration streak,
// answered and skipped reminders, and the last drink with "Undo".
Rectangle {
    id: card

    property StatsViewModel model

    implicitHeight: column.implicitHeight + 2 * Theme.space.xxl
    radius: Theme.radius.lg
    color: Theme.surface
    border.width: Theme.control.border
    border.color: Theme.outline

    Column {
        id: column
        x: Theme.space.xxl
        y: Theme.space.xxl
        width: card.width - 2 * Theme.space.xxl
        spacing: Theme.space.lg

        Row {
            width: parent.width
            spacing: Theme.space.xxl

            Item {
                width: card.model ? card.model.screen.ringSize : 0
                height: width

                RingPainter {
                    objectName: "waterRing"
                    Accessible.ignored: true
                    anchors.fill: parent
                    progress: card.model ? card.model.screen.waterProgress : 0
                    color: Theme.accent
                    trackColor: Theme.ringTrack
                }
                Text {
                    objectName: "waterPercent"
                    anchors.centerIn: parent
                    text: card.model ? card.model.screen.waterPercent : ""
                    textFormat: Text.PlainText
                    font: Theme.titleFont
                    color: Theme.text
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (card.model ? card.model.screen.ringSize : 0) - parent.spacing
                spacing: Theme.space.xs

                Text {
                    width: parent.width
                    text: qsTr("Water today")
                    textFormat: Text.PlainText
                    font: Theme.bodyBoldFont
                    color: Theme.text
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "waterAmount"
                    width: parent.width
                    text: card.model ? card.model.screen.waterAmount : ""
                    textFormat: Text.PlainText
                    font: Theme.bodyFont
                    color: Theme.text
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "waterStreak"
                    width: parent.width
                    text: card.model ? card.model.screen.waterStreak : ""
                    textFormat: Text.PlainText
                    font: Theme.captionFont
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }
            }
        }

        Text {
            objectName: "waterCounts"
            width: parent.width
            text: card.model ? card.model.screen.waterCounts : ""
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }

        Item {
            width: parent.width
            height: Math.max(lastText.implicitHeight, undoButton.visible ? undoButton.implicitHeight : 0)

            Text {
                id: lastText
                objectName: "waterLast"
                anchors.left: parent.left
                anchors.right: undoButton.visible ? undoButton.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.model ? card.model.screen.waterLast : ""
                textFormat: Text.PlainText
                font: Theme.bodyFont
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            TextButton {
                id: undoButton
                objectName: "undoButton"
                visible: card.model ? card.model.screen.undoVisible : false
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Undo")
                Accessible.name: qsTr("Undo the last drink")
                onClicked: card.model.undoLastWater()
            }
        }
    }
}
