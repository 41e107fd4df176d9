// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The popover at "/": the timer with today's numbers, or the away view while the
// user has stepped away. Its controllers live and close with the page.
Rectangle {
    id: page

    readonly property alias model: vm

    color: Theme.surface

    TimerViewModel {
        id: vm
    }

    WindowFrame {
        id: frame
        anchors.fill: parent
        title: "Nubo"

        actions: [
            IconButton {
                id: statsButton
                objectName: "statsButton"
                visible: !vm.screen.away
                glyph: "bars"
                toolTipText: qsTr("Stats")
                onClicked: { statsButton.toolTip.hide(); vm.openStats() }
            },
            IconButton {
                id: settingsButton
                objectName: "settingsButton"
                visible: !vm.screen.away
                glyph: "gear"
                toolTipText: qsTr("Settings")
                onClicked: { settingsButton.toolTip.hide(); vm.openSettings() }
            },
            IconButton {
                id: moreButton
                objectName: "moreButton"
                visible: !vm.screen.away
                glyph: "dots"
                toolTipText: qsTr("More")
                onClicked: { moreButton.toolTip.hide(); moreMenu.open() }
            }
        ]

        Loader {
            id: bodyLoader
            objectName: "timerBody"
            anchors.fill: parent
            anchors.leftMargin: vm.screen.away ? 0 : Theme.space.x3
            anchors.rightMargin: vm.screen.away ? 0 : Theme.space.x3
            anchors.topMargin: vm.screen.away ? 0 : Theme.space.xxl
            anchors.bottomMargin: vm.screen.away ? 0 : Theme.space.lg
            sourceComponent: vm.screen.away ? awayView : timerBody
        }
    }

    Component {
        id: timerBody
        TimerBody { model: vm }
    }
    Component {
        id: awayView
        AwayView { model: vm }
    }

    // The More button's rectangle on screen, for the share anchor.
    function moreButtonOnScreen() {
        const w = page.Window.window
        if (!w || !moreButton.visible)
            return Qt.rect(0, 0, 0, 0)
        const p = moreButton.mapToGlobal(0, 0)
        return Qt.rect(p.x, p.y, moreButton.width, moreButton.height)
    }

    PopupMenu {
        id: moreMenu
        objectName: "moreMenu"
        title: qsTr("More")
        parent: page
        x: page.width - width - Theme.space.md
        y: Theme.control.height

        PopupMenuItem {
            objectName: "aboutItem"
            text: qsTr("About Nubo")
            glyph: "info"
            onTriggered: { moreMenu.close(); vm.about() }
        }
        PopupMenuItem {
            objectName: "shareItem"
            text: qsTr("Share")
            glyph: "share"
            onTriggered: {
                const anchor = page.moreButtonOnScreen()
                moreMenu.close()
                vm.share(anchor)
            }
        }
        PopupMenuSeparator {}
        PopupMenuItem {
            objectName: "quitItem"
            text: qsTr("Quit")
            glyph: "power"
            onTriggered: { moreMenu.close(); vm.quit() }
        }
    }

    // "Link copied", briefly, where the menu was.
    Rectangle {
        objectName: "shareNote"
        visible: vm.screen.shareNote.length > 0
        x: page.width - width - Theme.space.md
        y: Theme.control.height + Theme.space.sm
        width: noteText.implicitWidth + 2 * Theme.space.lg
        height: noteText.implicitHeight + Theme.space.xl
        radius: Theme.radius.ml
        color: Theme.secondary

        Text {
            id: noteText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            anchors.centerIn: parent
            text: vm.screen.shareNote
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.onSecondary
        }
    }
}
