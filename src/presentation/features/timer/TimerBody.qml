// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The timer screen's body: ring and character, clock, caption, mode, controls and
// today's numbers, in a column 320 wide that scales down as a whole in a smaller
// window and sits in the middle of the height it is given.
Item {
    id: body

    property TimerViewModel model
    readonly property real fit: Math.max(0, Math.min(1, width / column.width, height / column.height))

    Column {
        id: column
        objectName: "bodyColumn"
        width: Theme.layout.popoverColumn
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (body.height - height * body.fit) / 2)
        transformOrigin: Item.Top
        scale: body.fit

        ProgressRing {
            objectName: "progressRing"
            anchors.horizontalCenter: parent.horizontalCenter
            progress: body.model.screen.ring
            Accessible.name: body.model.screen.hasClock ? qsTr("Time left: %1").arg(spokenClock.text)
                                                       : body.model.screen.clockNote
            Accessible.description: qsTr("%1. Break mode: %2").arg(body.model.screen.caption).arg(body.model.screen.modeText)

            SpokenText {
                id: spokenClock
                source: body.model.screen.clock
            }

            DelightCharacter {
                objectName: "delightCharacter"
                anchors.centerIn: parent
                size: Theme.character.ring
                lookIntervalMs: 10000
                working: body.model.screen.working
                stateAnimation: body.model.screen.sprite
            }
        }

        Item { width: 1; height: Theme.space.lg }

        // Every state keeps the clock's line, so nothing below it moves when a
        // state has no clock; a held break says so in its place.
        Item {
            objectName: "clockLine"
            width: parent.width
            height: clockMetrics.height

            FontMetrics {
                id: clockMetrics
                font: clockText.font
            }
            Text {
                id: clockText
                objectName: "clock"
                anchors.centerIn: parent
                visible: body.model.screen.hasClock
                text: body.model.screen.clock
                Accessible.ignored: true
                textFormat: Text.PlainText
                font.family: Theme.displayFont.family
                font.pixelSize: Theme.fontSize.clock
                font.weight: Font.Bold
                color: Theme.text
            }
            Text {
                objectName: "clockNote"
                anchors.centerIn: parent
                visible: !body.model.screen.hasClock
                text: body.model.screen.clockNote
                textFormat: Text.PlainText
                font.family: Theme.displayFont.family
                font.pixelSize: Theme.fontSize.heading
                font.weight: Font.Bold
                color: Theme.text
            }
        }

        Text {
            objectName: "caption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: body.model.screen.askingStartAnyway ? qsTr("Start anyway until the end of the day?") : body.model.screen.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.captionFont
            color: Theme.textMuted
        }

        Item { width: 1; height: Theme.space.lg }

        PillChip {
            objectName: "modeChip"
            anchors.horizontalCenter: parent.horizontalCenter
            interactive: false
            text: body.model.screen.modeText
            // The ring's description says it.
            Accessible.ignored: true
        }

        Item { width: 1; height: Theme.space.xxl }

        // Outside the working hours Start asks first; the answers stand in its place.
        Item {
            width: parent.width
            height: primaryButton.height

            FilledButton {
                id: primaryButton
                objectName: "primaryButton"
                width: parent.width
                visible: !body.model.screen.askingStartAnyway
                text: body.model.screen.primaryText
                enabled: body.model.screen.primaryEnabled
                onClicked: body.model.primary()
            }
            Row {
                objectName: "startAnywayAnswers"
                width: parent.width
                spacing: Theme.space.ml
                visible: body.model.screen.askingStartAnyway
                onVisibleChanged: if (visible) startAnywayButton.forceActiveFocus()

                OutlinedButton {
                    objectName: "notNowButton"
                    width: (parent.width - parent.spacing) / 2
                    height: primaryButton.height
                    text: qsTr("Not now")
                    Accessible.name: text
                    onClicked: body.model.cancelStartAnyway()
                }
                FilledButton {
                    id: startAnywayButton
                    objectName: "startAnywayButton"
                    width: (parent.width - parent.spacing) / 2
                    text: qsTr("Start anyway")
                    Accessible.name: qsTr("Start anyway until the end of the day")
                    onClicked: body.model.startAnyway()
                }
            }
        }

        Item { width: 1; height: Theme.space.ml }

        Row {
            width: parent.width
            spacing: Theme.space.ml
            OutlinedButton {
                objectName: "takeBreakButton"
                width: (parent.width - parent.spacing) / 2
                small: true
                text: qsTr("Take a break now")
                enabled: body.model.screen.takeBreakEnabled
                onClicked: body.model.takeBreakNow()
            }
            OutlinedButton {
                objectName: "stepAwayButton"
                width: (parent.width - parent.spacing) / 2
                small: true
                text: qsTr("Step away")
                enabled: body.model.screen.stepAwayEnabled
                onClicked: body.model.openStepAway()
            }
        }

        Item { width: 1; height: Theme.space.xl }

        StatsStrip {
            objectName: "statsStrip"
            width: parent.width
            model: body.model
        }
    }
}
