// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// "/settings": a sidebar of six panes and the selected pane beside it, which
// scrolls. Its controller lives and closes with the page.
Rectangle {
    id: page

    readonly property alias model: vm

    color: Theme.surface

    SettingsViewModel {
        id: vm
    }

    WindowFrame {
        anchors.fill: parent
        title: qsTr("Settings")
        backAction: function() { vm.back() }

        Rectangle {
            id: sidebar
            objectName: "sidebar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Theme.space.x6 * 4
            color: Theme.surfaceMuted

            Column {
                anchors.fill: parent
                anchors.margins: Theme.space.lg
                spacing: Theme.space.xs
                Accessible.role: Accessible.PageTabList
                Accessible.name: qsTr("Settings")

                Repeater {
                    model: vm.screen.paneLabels
                    SettingsSidebarItem {
                        required property int index
                        required property string modelData
                        objectName: "paneItem" + index
                        width: parent.width
                        text: modelData
                        selected: vm.screen.paneIndex === index
                        onClicked: vm.selectPane(index)
                    }
                }
            }

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Theme.control.border
                color: Theme.outline
            }
        }

        Flickable {
            id: flick
            objectName: "paneScroll"
            anchors.left: sidebar.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            contentWidth: width
            contentHeight: paneColumn.height + 2 * Theme.space.x4
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.ScrollBar.vertical: T.ScrollBar {
                id: scrollBar
                policy: flick.contentHeight > flick.height ? T.ScrollBar.AsNeeded : T.ScrollBar.AlwaysOff
                padding: Theme.space.xxs
                contentItem: Rectangle {
                    implicitWidth: Theme.space.sm
                    radius: width / 2
                    color: Theme.outline
                    opacity: scrollBar.active ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Theme.duration.normal } }
                }
            }

            Column {
                id: paneColumn
                x: Theme.space.x5
                y: Theme.space.x4
                width: Math.min(flick.width - 2 * Theme.space.x5, Theme.space.x6 * 12)

                SettingsPaneHeader {
                    width: parent.width
                    title: vm.screen.paneTitle
                    subtitle: vm.screen.paneSubtitle
                }

                // A pane is built afresh each time it is selected.
                Loader {
                    id: paneLoader
                    objectName: "pane"
                    width: parent.width
                    sourceComponent: [timerPane, breakModePane, exercisesPane, waterPane, smartPausingPane,
                                      generalPane][vm.screen.paneIndex]
                    onLoaded: flick.contentY = 0
                }
            }
        }
    }

    Component {
        id: timerPane
        SettingsTimerPane { model: vm }
    }
    Component {
        id: breakModePane
        SettingsBreakModePane { model: vm }
    }
    Component {
        id: exercisesPane
        SettingsExercisesPane { model: vm }
    }
    Component {
        id: waterPane
        SettingsWaterPane { model: vm }
    }
    Component {
        id: smartPausingPane
        SettingsSmartPausingPane { model: vm }
    }
    Component {
        id: generalPane
        SettingsGeneralPane { model: vm }
    }

    // Keeps the control that has keyboard focus in view.
    function reveal(item) {
        let inside = false
        for (let p = item; p; p = p.parent) {
            if (p === flick.contentItem) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const margin = Theme.space.xxl
        if (top - margin < flick.contentY)
            flick.contentY = Math.max(0, top - margin)
        else if (top + item.height + margin > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, top + item.height + margin - flick.height)
    }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.window ? page.Window.window.activeFocusItem : null
            if (item)
                page.reveal(item)
        }
    }
}
