import QtQuick
import Nubo

// A running break: the exercise on the left, countdown and controls on the right,
// in a 1120 × 600 box that shrinks (never grows) to fit the canvas.
Item {
    id: exercise

    required property BreakSessionViewModel model
    property MirroredVideoSlot mirrorSlot

    readonly property real availableWidth: width - 80
    readonly property real availableHeight: height - 24 - 56
    readonly property real fit: Math.min(1, availableWidth / 1120, availableHeight / 600)

    Item {
        id: box
        objectName: "exerciseBox"
        width: 1120
        height: 600
        x: 40 + (exercise.availableWidth - width * exercise.fit) / 2
        y: 24 + (exercise.availableHeight - height * exercise.fit) / 2
        transform: Scale { xScale: exercise.fit; yScale: exercise.fit }

        // Media side
        Column {
            id: mediaSide
            width: 640
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                id: card
                objectName: "mediaCard"
                width: 640
                height: 400
                radius: 24
                color: Theme.dark ? Theme.surfaceMuted : "white"

                // Keyed by the exercise: a new one starts fresh media views.
                Repeater {
                    model: [exercise.model.exerciseId]
                    ExerciseMedia {
                    required property string modelData
                    width: card.width
                    height: card.height
                    exerciseId: modelData
                    videoAsset: exercise.model.videoAsset
                    placeholderAnimation: exercise.model.placeholderAnimation
                    mirrorSlot: exercise.mirrorSlot
                    radius: card.radius
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: card.radius
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.outline
                }
            }
            Item { width: 1; height: 24 }
            Text {
                width: parent.width
                text: exercise.model.title
                textFormat: Text.PlainText
                font.family: Theme.bodyFont.family
                font.pixelSize: 32
                font.bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 8 }
            Text {
                width: parent.width
                text: exercise.model.instruction
                textFormat: Text.PlainText
                font.family: Theme.bodyFont.family
                font.pixelSize: 20
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        // Timer side
        Item {
            id: timerSide
            x: 640 + 48
            width: parent.width - x
            height: parent.height

            Row {
                id: topRow
                spacing: 14
                SegmentDots {
                    objectName: "segmentDots"
                    anchors.verticalCenter: parent.verticalCenter
                    count: exercise.model.dotCount
                    current: exercise.model.dotIndex
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: exercise.model.remainingText
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.text
                }
            }

            // The two flexible spaces are equal: the countdown sits midway.
            Column {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                y: topRow.height + (parent.height - topRow.height - actions.height - height) / 2
                spacing: 8
                Text {
                    objectName: "segmentCountdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: exercise.model.segmentText
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: 112
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text.length > 0
                    text: exercise.model.nextUpText
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont.family
                    font.pixelSize: 12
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
