import QtQuick
import QtQuick.Templates as T
import Nubo

// A row of choices, one selected, in text colour with an outline border.
Row {
    id: segmented

    property var model: []
    property int currentIndex: 0
    signal activated(int index)

    Repeater {
        model: segmented.model

        T.Button {
            id: segment

            required property int index
            required property var modelData
            readonly property bool selected: index === segmented.currentIndex

            implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: 40
            leftPadding: 14
            rightPadding: 14
            text: String(modelData)
            font: Theme.buttonSmallFont
            onClicked: {
                segmented.currentIndex = index
                segmented.activated(index)
            }

            contentItem: Text {
                text: segment.text
                textFormat: Text.PlainText
                font: segment.font
                color: segment.selected ? Theme.onAccent : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: segment.selected ? Theme.accent : segment.hovered ? Theme.surfaceMuted : "transparent"
                border.width: 1
                border.color: Theme.outline
                radius: segment.index === 0 || segment.index === segmented.model.length - 1 ? height / 2 : 0

                // Square off the inner side of the end segments.
                Rectangle {
                    visible: segmented.model.length > 1 && (segment.index === 0 || segment.index === segmented.model.length - 1)
                    width: parent.width / 2
                    height: parent.height
                    x: segment.index === 0 ? parent.width / 2 : 0
                    color: parent.color
                    border.width: 1
                    border.color: Theme.outline
                    Rectangle {
                        // hides the border where the halves meet
                        width: 1
                        height: parent.height - 2
                        y: 1
                        x: segment.index === 0 ? 0 : parent.width - 1
                        color: parent.color
                    }
                }
            }
        }
    }
}
