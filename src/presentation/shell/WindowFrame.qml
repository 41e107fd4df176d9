// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Layouts
import Nubo

// The title bar the windowed screens share, with the screen's body below it.
// The window is frameless: the bold title drags the window, and in main mode the
// window's own buttons sit in the 84-wide space at the left.
Item {
    id: frame

    property string title
    // A function to run for the back button; no back button when null.
    property var backAction: null
    // Views placed after the title.
    property alias actions: actionsRow.data
    // The screen below the bar.
    default property alias body: bodyArea.data
    // Shown in main mode; the window says which mode it is in.
    property bool windowButtonsVisible: Window.window && Window.window.windowButtonsVisible === true

    Rectangle {
        id: bar
        objectName: "titleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.control.height
        color: Theme.surfaceMuted

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.control.border
            color: Theme.outline
        }

        RowLayout {
            anchors.fill: parent
            anchors.bottomMargin: Theme.control.border
            spacing: 0

            Item {
                Layout.preferredWidth: Theme.control.windowButtonsWidth
                Layout.fillHeight: true

                WindowButtons {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.space.xl
                    visible: frame.windowButtonsVisible
                }
            }

            IconButton {
                id: backButton
                objectName: "backButton"
                visible: frame.backAction !== null
                glyph: "back"
                iconSize: Theme.control.icon
                toolTipText: qsTr("Back")
                onClicked: {
                    backButton.toolTip.hide()
                    frame.backAction()
                }
            }

            Text {
                id: titleText
                objectName: "windowTitle"
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: backButton.visible ? Theme.space.xs : 0
                text: frame.title
                textFormat: Text.PlainText
                font: Theme.bodyBoldFont
                color: Theme.text
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft

                MouseArea {
                    id: dragHandle
                    anchors.fill: parent
                    // Where the press landed, for moving by hand when the system cannot.
                    property point pressAt
                    property bool manual: false
                    onPressed: mouse => {
                        const w = Window.window
                        manual = !(w && w.startSystemMove())
                        pressAt = Qt.point(mouse.x, mouse.y)
                    }
                    onPositionChanged: mouse => {
                        if (!manual || !Window.window)
                            return
                        Window.window.x += mouse.x - pressAt.x
                        Window.window.y += mouse.y - pressAt.y
                    }
                    onReleased: manual = false
                }
            }

            Row {
                id: actionsRow
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.space.xs
            }

            Item {
                Layout.preferredWidth: Theme.space.md
            }
        }
    }

    Item {
        id: bodyArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        clip: true
    }
}
