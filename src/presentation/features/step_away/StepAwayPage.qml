import QtQuick
import Nubo

// "/step-away": pick how long to be away, then Start hands it to the timer and
// goes back to "/".
Rectangle {
    id: page

    readonly property alias model: vm
    readonly property var glyphs: ["coffee", "plate", "sun", "clock"]

    color: Theme.surface

    StepAwayViewModel {
        id: vm
    }

    WindowFrame {
        anchors.fill: parent
        title: "Step away"
        backAction: function() { vm.back() }

        Item {
            anchors.fill: parent
            anchors.margins: 20

            Column {
                id: column
                width: parent.width
                spacing: 0

                Text {
                    width: parent.width
                    text: "Lunch, errands or a walk? We'll pause your timer and start fresh when you're back."
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.bodyFont
                    color: Theme.textMuted
                }

                Item { width: 1; height: 16 }

                Grid {
                    objectName: "tiles"
                    width: parent.width
                    columns: 2
                    spacing: 10
                    Repeater {
                        model: 4
                        StepAwayTile {
                            required property int index
                            objectName: "tile" + index
                            width: (column.width - 10) / 2
                            glyph: page.glyphs[index]
                            mainLabel: vm.mainLabels[index]
                            smallLabel: vm.smallLabels[index]
                            selected: vm.selected === index
                            onTapped: vm.select(index)
                        }
                    }
                }

                Item { width: 1; height: 16 }

                Loader {
                    objectName: "customField"
                    width: parent.width
                    active: vm.customSelected
                    visible: active
                    sourceComponent: Column {
                        spacing: 4
                        OutlinedTextField {
                            id: field
                            objectName: "customMinutes"
                            width: parent ? parent.width : 200
                            label: "Custom (minutes)"
                            inputMethodHints: Qt.ImhDigitsOnly
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                            Component.onCompleted: {
                                text = vm.customText
                                forceActiveFocus()
                            }
                            onTextEdited: vm.customChanged(text)
                            onAccepted: vm.start()
                        }
                        Text {
                            leftPadding: 12
                            text: "1 to 480"
                            textFormat: Text.PlainText
                            font: Theme.captionFont
                            color: Theme.textMuted
                        }
                    }
                }
            }

            FilledButton {
                objectName: "startButton"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: "Start"
                enabled: vm.startEnabled
                onClicked: vm.start()
            }
        }
    }
}
