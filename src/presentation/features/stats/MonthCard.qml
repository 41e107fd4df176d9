// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// This month against the daily break goal: one cell per day from the 1st, seven
// to a row. Goal met: filled amber, bold; missed: bordered; upcoming: bordered at
// half opacity; today: a thicker ink border.
Rectangle {
    id: card

    property StatsViewModel model
    readonly property real cellSide: model ? model.monthCellSide(column.width) : 0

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

        Text {
            objectName: "monthTitle"
            width: parent.width
            text: card.model ? card.model.screen.monthTitle : ""
            textFormat: Text.PlainText
            font: Theme.bodyBoldFont
            color: Theme.text
            elide: Text.ElideRight
        }

        Grid {
            objectName: "monthGrid"
            // The cells as one line: how many days met the goal so far.
            Accessible.role: Accessible.StaticText
            Accessible.name: {
                const cells = card.model ? card.model.screen.monthCells : []
                let met = 0
                for (const c of cells)
                    met += c.goalMet ? 1 : 0
                return qsTr("%n day(s) with the goal met", "", met)
            }
            columns: 7
            spacing: Theme.space.xs

            Repeater {
                model: card.model ? card.model.screen.monthCells : []

                Rectangle {
                    required property var modelData
                    objectName: "day" + modelData.number
                    width: card.cellSide
                    height: card.cellSide
                    radius: Theme.radius.sm
                    opacity: modelData.upcoming ? 0.5 : 1
                    color: modelData.goalMet ? Theme.accent : Theme.surface
                    border.width: modelData.today ? Theme.control.focusRing
                                  : modelData.goalMet ? 0 : Theme.control.border
                    border.color: modelData.today ? Theme.text : Theme.outline

                    Text {
                        anchors.centerIn: parent
                        text: Number(modelData.number).toLocaleString(Qt.locale(), "f", 0)
                        Accessible.ignored: true
                        textFormat: Text.PlainText
                        font.family: Theme.captionFont.family
                        font.pixelSize: Theme.fontSize.caption
                        font.bold: modelData.goalMet
                        color: modelData.goalMet ? Theme.onAccent : Theme.text
                    }
                }
            }
        }

        Text {
            objectName: "goalNote"
            width: parent.width
            text: card.model ? card.model.screen.goalNote : ""
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }
    }
}
