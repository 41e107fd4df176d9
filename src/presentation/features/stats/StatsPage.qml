// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// "/stats": today's figures, the week's breaks and the month against the goal,
// the water log, and a line from Nubo. The content scrolls; its controller lives
// and closes with the page.
Rectangle {
    id: page

    readonly property alias model: vm

    color: Theme.surface

    StatsViewModel {
        id: vm
    }

    WindowFrame {
        anchors.fill: parent
        title: qsTr("Stats")
        backAction: function() { vm.back() }

        actions: [
            TextButton {
                id: exportButton
                objectName: "exportOpen"
                text: qsTr("Export…")
                Accessible.name: qsTr("Export history")
                onClicked: exportDialog.open()
            }
        ]

        Flickable {
            id: scroller
            objectName: "statsScroller"
            anchors.fill: parent
            contentWidth: width
            contentHeight: content.implicitHeight + 2 * Theme.space.x3
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true

            function scrollBy(dy) {
                contentY = Math.max(0, Math.min(contentHeight - height, contentY + dy))
            }
            Keys.onUpPressed: scrollBy(-Theme.space.x6)
            Keys.onDownPressed: scrollBy(Theme.space.x6)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp) {
                    scrollBy(-height)
                    event.accepted = true
                } else if (event.key === Qt.Key_PageDown) {
                    scrollBy(height)
                    event.accepted = true
                }
            }

            Column {
                id: content
                x: Theme.space.x3
                y: Theme.space.x3
                width: scroller.width - 2 * Theme.space.x3
                spacing: Theme.space.lg

                Row {
                    id: cards
                    objectName: "todayCards"
                    width: parent.width
                    spacing: Theme.space.lg
                    readonly property real cardWidth: (width - 3 * spacing) / 4
                    // A caption that wraps makes its card taller: the four stay level.
                    readonly property real cardHeight: Math.max(breaksCard.implicitHeight, focusCard.implicitHeight,
                                                                streakCard.implicitHeight, skipsCard.implicitHeight)

                    StatCard {
                        id: breaksCard
                        objectName: "breaksCard"
                        width: cards.cardWidth
                        height: cards.cardHeight
                        value: vm.screen.breaksToday
                        caption: qsTr("Breaks today")
                    }
                    StatCard {
                        id: focusCard
                        objectName: "focusCard"
                        width: cards.cardWidth
                        height: cards.cardHeight
                        value: vm.screen.focusToday
                        caption: qsTr("Focus time today")
                    }
                    StatCard {
                        id: streakCard
                        objectName: "streakCard"
                        width: cards.cardWidth
                        height: cards.cardHeight
                        value: vm.screen.streak
                        caption: qsTr("Current streak")
                    }
                    StatCard {
                        id: skipsCard
                        objectName: "skipsCard"
                        width: cards.cardWidth
                        height: cards.cardHeight
                        value: vm.screen.skipsToday
                        caption: qsTr("Skips used today")
                    }
                }

                Row {
                    id: breaksRow
                    width: parent.width
                    spacing: Theme.space.lg
                    readonly property real part: (width - spacing) / 19
                    readonly property real rowHeight: Math.max(weekCard.implicitHeight, monthCard.implicitHeight)

                    ChartCard {
                        id: weekCard
                        objectName: "weekChart"
                        width: breaksRow.part * 11
                        height: breaksRow.rowHeight
                        title: vm.screen.week.title
                        values: vm.screen.week.values
                        labels: vm.screen.week.labels
                        valueLabels: vm.screen.week.valueLabels
                        goal: vm.screen.week.goal
                    }
                    MonthCard {
                        id: monthCard
                        objectName: "monthCard"
                        width: breaksRow.part * 8
                        height: breaksRow.rowHeight
                        model: vm
                    }
                }

                Row {
                    id: waterRow
                    objectName: "waterRow"
                    visible: vm.screen.waterVisible
                    width: parent.width
                    spacing: Theme.space.lg
                    readonly property real part: (width - spacing) / 19
                    readonly property real rowHeight: Math.max(waterCard.implicitHeight, waterChart.implicitHeight)

                    WaterTodayCard {
                        id: waterCard
                        objectName: "waterToday"
                        width: waterRow.part * 8
                        height: waterRow.rowHeight
                        model: vm
                    }
                    ChartCard {
                        id: waterChart
                        objectName: "waterChart"
                        width: waterRow.part * 11
                        height: waterRow.rowHeight
                        title: vm.screen.waterChart.title
                        values: vm.screen.waterChart.values
                        labels: vm.screen.waterChart.labels
                        valueLabels: vm.screen.waterChart.valueLabels
                        goal: vm.screen.waterChart.goal
                        rangeSwitch: true
                        year: vm.waterYear
                        onRangeChosen: year => vm.waterYear = year
                    }
                }

                MascotLine {
                    objectName: "mascotLine"
                    width: parent.width
                    model: vm
                }
            }
        }
    }

    ExportDialog {
        id: exportDialog
        objectName: "exportDialog"
        anchors.fill: parent
        onClosed: exportButton.forceActiveFocus()
    }
}
