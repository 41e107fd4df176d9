// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A running break: the exercise on the left, countdown and controls on the right,
// in a 1120 × 600 box that shrinks (never grows) to fit the canvas.
Item {
    id: exercise

    required property BreakSessionViewModel model
    property MirroredVideoSlot mirrorSlot
    // Where the scenery's top-left cloud ends, in this item's coordinates: a box
    // shrunk to a low canvas moves the media down to keep clear of it.
    property real cloudBottom: 0
    // The Repeater's key: a string property notifies only when the exercise
    // changes, not with every tick of the screen value.
    readonly property string exerciseId: model.screen.exerciseId

    readonly property real availableWidth: width - 2 * Theme.layout.breakSideInset
    readonly property real availableHeight: height - Theme.layout.breakTopInset - Theme.layout.breakBottomInset
    readonly property real fit: Math.min(1, availableWidth / box.width, availableHeight / box.height)

    Item {
        id: box
        objectName: "exerciseBox"
        width: Theme.layout.breakBoxWidth
        height: Theme.layout.breakBoxHeight
        x: Theme.layout.breakSideInset + (exercise.availableWidth - width * exercise.fit) / 2
        y: Theme.layout.breakTopInset + (exercise.availableHeight - height * exercise.fit) / 2
        transform: Scale { xScale: exercise.fit; yScale: exercise.fit }

        // Media side: centred in the box unless that would put the card against
        // the cloud above it.
        Column {
            id: mediaSide
            objectName: "mediaSide"
            readonly property real centred: (box.height - height) / 2
            readonly property real clearOfCloud: (exercise.cloudBottom + Theme.space.x3 - box.y) / exercise.fit
            width: Theme.layout.mediaWidth
            y: Math.max(centred, Math.min(clearOfCloud, box.height - height))

            Rectangle {
                id: card
                objectName: "mediaCard"
                width: Theme.layout.mediaWidth
                height: Theme.layout.mediaHeight
                radius: Theme.radius.xxl
                color: Theme.dark ? Theme.surfaceMuted : Theme.mediaCard

                // Keyed by the exercise: a new one starts fresh media views.
                Repeater {
                    model: [exercise.exerciseId]
                    ExerciseMedia {
                    required property string modelData
                    width: card.width
                    height: card.height
                    exerciseId: modelData
                    videoAsset: exercise.model.screen.videoAsset
                    placeholderAnimation: exercise.model.screen.placeholderAnimation
                    mirrorSlot: exercise.mirrorSlot
                    radius: card.radius
                    backdrop: card.color
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: card.radius
                    color: "transparent"
                    border.width: Theme.control.border
                    border.color: Theme.outline
                }
            }
            Item { width: 1; height: Theme.space.x4 }
            Text {
                width: parent.width
                text: exercise.model.screen.title
                textFormat: Text.PlainText
                font.family: Theme.bodyFont.family
                font.pixelSize: Theme.fontSize.exerciseTitle
                font.bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: Theme.space.md }
            Text {
                width: parent.width
                text: exercise.model.screen.instruction
                textFormat: Text.PlainText
                font.family: Theme.bodyFont.family
                font.pixelSize: Theme.fontSize.breakText
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        // Timer side: level with the media card, the dots row at its top edge and
        // the actions at its bottom edge.
        Item {
            id: timerSide
            objectName: "timerSide"
            x: mediaSide.width + Theme.space.x6
            y: mediaSide.y
            width: parent.width - x
            height: card.height

            Row {
                id: topRow
                objectName: "topRow"
                spacing: Theme.space.xl
                SegmentDots {
                    objectName: "segmentDots"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Exercise %1 of %2").arg(exercise.model.screen.dotIndex + 1).arg(exercise.model.screen.dotCount)
                    anchors.verticalCenter: parent.verticalCenter
                    count: exercise.model.screen.dotCount
                    current: exercise.model.screen.dotIndex
                }
                Text {
                    objectName: "breakRemaining"
                    anchors.verticalCenter: parent.verticalCenter
                    text: exercise.model.screen.remainingText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("%1 in this break").arg(spokenRemaining.text)

                    SpokenText {
                        id: spokenRemaining
                        source: exercise.model.screen.remainingText
                    }
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: Theme.fontSize.body
                    font.bold: true
                    color: Theme.text
                    // Says which of the two countdowns this one is.
                    Text {
                        anchors.left: parent.right
                        anchors.baseline: parent.baseline
                        text: " " + qsTr("in this break")
                        Accessible.ignored: true
                        textFormat: Text.PlainText
                        font.family: Theme.bodyFont.family
                        font.pixelSize: Theme.fontSize.body
                        color: Theme.textMuted
                    }
                }
            }

            // The two flexible spaces are equal: the countdown sits midway.
            Column {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                y: topRow.height + (parent.height - topRow.height - actions.height - height) / 2
                spacing: Theme.space.md
                Text {
                    objectName: "segmentLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("This exercise")
                    Accessible.ignored: true
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: Theme.fontSize.breakText
                    color: Theme.textMuted
                }
                Text {
                    objectName: "segmentCountdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: exercise.model.screen.segmentText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("This exercise: %1 left").arg(spokenSegment.text)

                    SpokenText {
                        id: spokenSegment
                        source: exercise.model.screen.segmentText
                    }
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: Theme.fontSize.countdown
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    objectName: "nextUp"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text.length > 0
                    text: exercise.model.screen.nextUpText
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: Theme.fontSize.breakText
                    color: Theme.textMuted
                }
            }

            BreakActions {
                id: actions
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                model: exercise.model
            }
        }
    }
}
