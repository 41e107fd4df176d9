// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The break ran to its end: confetti, Nubo celebrating, the greeting, what was
// done, the streak, and the count back to work.
Item {
    id: completed

    required property BreakSessionViewModel model

    // Confetti: eleven squares at fixed alignments (A accent, C coral, S secondary).
    Repeater {
        model: [[-0.55, -0.62, "A"], [-0.38, -0.78, "C"], [-0.26, -0.36, "S"], [-0.7, -0.18, "C"],
                [-0.85, -0.45, "A"], [0.05, -0.55, "S"], [0.2, -0.85, "C"], [0.45, -0.62, "A"],
                [0.72, -0.48, "S"], [0.82, -0.08, "C"], [0.6, -0.7, "A"]]
        Rectangle {
            required property var modelData
            width: Theme.layout.confetti
            height: Theme.layout.confetti
            x: (completed.width - width) / 2 * (1 + modelData[0])
            y: (completed.height - height) / 2 * (1 + modelData[1])
            color: modelData[2] === "A" ? Theme.accent : modelData[2] === "C" ? Theme.coral : Theme.secondary
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        scale: Math.min(1, completed.width / Math.max(1, implicitWidth), completed.height / Math.max(1, implicitHeight))
        spacing: 0

        PixelCharacter {
            anchors.horizontalCenter: parent.horizontalCenter
            animationName: "celebrating"
            size: Theme.character.huge
        }
        Item { width: 1; height: Theme.space.x3 }
        // A long name is cut, not the column: Nubo and the countdown keep their size.
        Text {
            id: greeting
            objectName: "greeting"
            readonly property var parts: completed.model.screen.greetingParts
            readonly property real widest: completed.width - 2 * Theme.layout.breakSideInset
            anchors.horizontalCenter: parent.horizontalCenter
            text: parts[0] + nameMetrics.elidedText + parts[2]
            textFormat: Text.PlainText
            font.family: Theme.bodyFont.family
            font.pixelSize: Theme.fontSize.greeting
            font.bold: true
            color: Theme.text

            TextMetrics {
                id: aroundMetrics
                font: greeting.font
                text: greeting.parts[0] + greeting.parts[2]
            }
            TextMetrics {
                id: nameMetrics
                font: greeting.font
                text: greeting.parts[1]
                elide: Text.ElideRight
                elideWidth: Math.max(0, greeting.widest - aroundMetrics.advanceWidth)
            }
        }
        Item { width: 1; height: Theme.space.x2 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.space.lg
            Chip {
                bordered: true
                Text {
                    text: completed.model.screen.summaryChip
                    textFormat: Text.PlainText
                    font: Theme.bodyBoldFont
                    color: Theme.text
                }
            }
            Chip {
                fill: Theme.coral
                BreakIcon { name: "fire"; color: Theme.onAccent; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: completed.model.screen.streakChip
                    textFormat: Text.PlainText
                    font: Theme.bodyBoldFont
                    color: Theme.onAccent
                }
            }
        }
        Text {
            objectName: "notSaved"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text.length > 0
            topPadding: Theme.space.xl
            text: completed.model.screen.notSavedText
            textFormat: Text.PlainText
            font: Theme.bodyBoldFont
            color: Theme.text
        }
        Item { width: 1; height: Theme.space.x4 + Theme.space.xxs }
        Item {
            width: Math.max(row.implicitWidth, 1)
            height: Theme.layout.countdownArea
            anchors.horizontalCenter: parent.horizontalCenter
            Row {
                id: row
                anchors.centerIn: parent
                spacing: Theme.space.xxl
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: completed.model.screen.countdownText
                    textFormat: Text.PlainText
                    font: Theme.breakFont
                    color: Theme.textMuted
                }
                Text {
                    objectName: "countdownNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: completed.model.screen.showCount
                    text: Number(completed.model.screen.count).toLocaleString(Qt.locale(), "f", 0)
                    font.family: Theme.bodyFont.family
                    font.pixelSize: Theme.fontSize.count
                    font.bold: true
                    color: Theme.coral
                }
            }
        }
    }
}
