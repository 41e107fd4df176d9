// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
        title: qsTr("Step away")
        backAction: function() { vm.back() }

        // The custom field and its hint must fit above Start with a full gap in
        // the page's fixed height, so the spacing is a little tighter than elsewhere.
        // A longer language can still need more: then the choices scroll above
        // Start, which stays in its place.
        Item {
            anchors.fill: parent
            anchors.margins: Theme.space.x3
            anchors.bottomMargin: Theme.space.xxl

            Flickable {
                id: scroller
                objectName: "stepAwayScroll"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: startButton.top
                anchors.bottomMargin: Theme.space.md
                contentWidth: width
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                clip: contentHeight > height

                // The custom field is typed in as soon as it opens: it comes into view,
                // and stays there while the page settles, until the user scrolls.
                property bool keepEnd: false
                function showEnd() {
                    if (keepEnd)
                        contentY = Math.max(0, contentHeight - height)
                }
                onContentHeightChanged: showEnd()
                onHeightChanged: showEnd()
                onMovementStarted: keepEnd = false

                Column {
                    id: column
                    width: parent.width
                    spacing: 0

                    Text {
                        width: parent.width
                        text: qsTr("Lunch, errands or a walk? We'll pause your timer and start fresh when you're back.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font: Theme.bodyFont
                        color: Theme.textMuted
                    }

                    Item { width: 1; height: Theme.space.lg }

                    Grid {
                        id: tiles
                        objectName: "tiles"
                        Accessible.role: Accessible.Grouping
                        Accessible.name: qsTr("How long")
                        width: parent.width
                        columns: 2
                        spacing: Theme.space.ml
                        // A label that wraps makes its tile taller: all four stay as tall as the tallest.
                        property real tileHeight: 0
                        function fit() {
                            let tallest = 0
                            for (let i = 0; i < tileRepeater.count; ++i) {
                                const tile = tileRepeater.itemAt(i)
                                if (tile)
                                    tallest = Math.max(tallest, tile.implicitHeight)
                            }
                            tileHeight = tallest
                        }
                        Repeater {
                            id: tileRepeater
                            model: 4
                            ChoiceTile {
                                required property int index
                                objectName: "tile" + index
                                width: (column.width - Theme.space.ml) / 2
                                height: Math.max(implicitHeight, tiles.tileHeight)
                                onImplicitHeightChanged: tiles.fit()
                                Component.onCompleted: tiles.fit()
                                glyph: page.glyphs[index]
                                mainLabel: vm.screen.mainLabels[index]
                                smallLabel: vm.screen.smallLabels[index]
                                selected: vm.screen.selected === index
                                onClicked: vm.select(index)
                            }
                        }
                    }

                    Item { width: 1; height: Theme.space.lg }

                    Loader {
                        objectName: "customField"
                        width: parent.width
                        active: vm.screen.customSelected
                        visible: active
                        onLoaded: {
                            scroller.keepEnd = true
                            scroller.showEnd()
                        }
                        sourceComponent: Column {
                            spacing: Theme.space.xxs
                            OutlinedTextField {
                                id: field
                                objectName: "customMinutes"
                                width: parent ? parent.width : Theme.control.fieldWidth
                                label: qsTr("Custom (minutes)")
                                inputMethodHints: Qt.ImhDigitsOnly
                                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                                Component.onCompleted: {
                                    text = vm.screen.customText
                                    forceActiveFocus()
                                }
                                onTextEdited: vm.customChanged(text)
                                onAccepted: vm.start()

                                // Minutes Start cannot take ring the field in the error colour,
                                // under the floating label and open behind it as the border is.
                                Rectangle {
                                    z: -0.5
                                    anchors.fill: parent
                                    visible: vm.screen.customError
                                    color: "transparent"
                                    radius: Theme.radius.md
                                    border.width: Theme.control.focusRing
                                    border.color: Theme.error

                                    TextMetrics {
                                        id: labelMetrics
                                        font: Theme.captionFont
                                        text: field.label
                                    }
                                    Rectangle {
                                        x: field.leftPadding - Theme.radius.xs
                                        width: labelMetrics.advanceWidth + 2 * Theme.radius.xs
                                        height: Theme.control.focusRing
                                        color: Theme.surface
                                    }
                                }
                            }
                            Text {
                                objectName: "customHint"
                                leftPadding: Theme.space.lg
                                text: vm.screen.customHint
                                Accessible.role: vm.screen.customError ? Accessible.AlertMessage : Accessible.StaticText
                                textFormat: Text.PlainText
                                font: Theme.captionFont
                                color: vm.screen.customError ? Theme.text : Theme.textMuted
                            }
                        }
                    }
                }
            }

            FilledButton {
                id: startButton
                objectName: "startButton"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: qsTr("Start")
                enabled: vm.screen.startEnabled
                onClicked: vm.start()
            }
        }
    }
}
