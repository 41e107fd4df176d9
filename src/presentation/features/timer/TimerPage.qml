import QtQuick
import QtQuick.Templates as T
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
                visible: !vm.away
                glyph: "bars"
                iconSize: 22
                toolTipText: "Stats"
                onClicked: { statsButton.toolTip.hide(); vm.openStats() }
            },
            IconButton {
                id: settingsButton
                objectName: "settingsButton"
                visible: !vm.away
                glyph: "gear"
                iconSize: 22
                toolTipText: "Settings"
                onClicked: { settingsButton.toolTip.hide(); vm.openSettings() }
            },
            IconButton {
                id: moreButton
                objectName: "moreButton"
                visible: !vm.away
                glyph: "dots"
                iconSize: 22
                toolTipText: "More"
                onClicked: { moreButton.toolTip.hide(); moreMenu.open() }
            }
        ]

        Loader {
            id: bodyLoader
            objectName: "timerBody"
            anchors.fill: parent
            anchors.leftMargin: vm.away ? 0 : 20
            anchors.rightMargin: vm.away ? 0 : 20
            anchors.topMargin: vm.away ? 0 : 16
            anchors.bottomMargin: vm.away ? 0 : 12
            sourceComponent: vm.away ? awayView : timerBody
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

    T.Popup {
        id: moreMenu
        objectName: "moreMenu"
        parent: page
        x: page.width - width - 8
        y: 44
        padding: 6
        width: 182
        height: menuColumn.implicitHeight + 12
        modal: false
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.width: 1
            border.color: Theme.outline
        }

        contentItem: Column {
            id: menuColumn
            MoreMenuItem {
                objectName: "aboutItem"
                text: "About Nubo"
                glyph: "info"
                onTriggered: { moreMenu.close(); vm.about() }
            }
            MoreMenuItem {
                objectName: "shareItem"
                text: "Share"
                glyph: "share"
                onTriggered: {
                    const anchor = page.moreButtonOnScreen()
                    moreMenu.close()
                    vm.share(anchor)
                }
            }
            Rectangle {
                width: parent.width
                height: 9
                color: "transparent"
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: Theme.outline
                }
            }
            MoreMenuItem {
                objectName: "quitItem"
                text: "Quit"
                glyph: "power"
                onTriggered: { moreMenu.close(); vm.quit() }
            }
        }
    }

    // "Link copied", briefly, where the menu was.
    Rectangle {
        objectName: "shareNote"
        visible: vm.shareNote.length > 0
        x: page.width - width - 8
        y: 50
        width: noteText.implicitWidth + 24
        height: noteText.implicitHeight + 14
        radius: 10
        color: Theme.secondary

        Text {
            id: noteText
            anchors.centerIn: parent
            text: vm.shareNote
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.onSecondary
        }
    }
}
