// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Working hours in the timer pane: the switch, then per weekday its one or two
// ranges as times to type, a way to add or drop one, and a menu copying the
// day to the weekdays or to every day.
Column {
    id: section

    readonly property alias model: vm

    WorkingHoursViewModel {
        id: vm
    }

    SettingRow {
        objectName: "workingHoursRow"
        width: parent.width
        title: vm.screen.title
        subtitle: vm.screen.subtitle
        isToggle: true
        checked: vm.screen.enabled
        onToggled: on => vm.setEnabled(on)
    }

    Text {
        objectName: "workingHoursError"
        width: parent.width
        visible: vm.screen.error.length > 0
        text: vm.screen.error
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.captionFont
        color: Theme.error
    }

    Column {
        objectName: "workingHoursDays"
        width: parent.width
        visible: vm.screen.enabled
        spacing: Theme.space.xs

        Repeater {
            model: vm.screen.days

            // The ranges flow on narrow windows; "Copy to…" keeps to the right
            // edge, one column down the week.
            Item {
                id: dayRow
                required property var modelData
                required property int index
                objectName: "day_" + index
                width: section.width
                height: Math.max(dayFlow.height, copyButton.height)

                Flow {
                    id: dayFlow
                    width: dayRow.width - copyButton.width - Theme.space.sm
                    spacing: Theme.space.sm

                    Text {
                        width: Theme.control.height * 1.2
                        height: Theme.control.height
                        verticalAlignment: Text.AlignVCenter
                        text: dayRow.modelData.shortName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.bodyFont
                        color: Theme.text
                    }
                    Text {
                        visible: dayRow.modelData.ranges.length === 0
                        height: Theme.control.height
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Off")
                        textFormat: Text.PlainText
                        font: Theme.bodyFont
                        color: Theme.textMuted
                    }
                    Repeater {
                        model: dayRow.modelData.ranges

                        Row {
                            id: rangeRow
                            required property var modelData
                            required property int index
                            spacing: Theme.space.xs

                            OutlinedTextField {
                                objectName: "start"
                                width: Theme.control.height * 1.6
                                text: rangeRow.modelData.start
                                inputMethodHints: Qt.ImhPreferNumbers
                                Accessible.name: qsTr("%1, range %2, from").arg(dayRow.modelData.name).arg(rangeRow.index + 1)
                                onEditingFinished: vm.setTime(dayRow.index, rangeRow.index, false, text)
                            }
                            Text {
                                height: Theme.control.height
                                verticalAlignment: Text.AlignVCenter
                                text: "\u2013"
                                font: Theme.bodyFont
                                color: Theme.textMuted
                            }
                            OutlinedTextField {
                                objectName: "end"
                                width: Theme.control.height * 1.6
                                text: rangeRow.modelData.end
                                inputMethodHints: Qt.ImhPreferNumbers
                                Accessible.name: qsTr("%1, range %2, until").arg(dayRow.modelData.name).arg(rangeRow.index + 1)
                                onEditingFinished: vm.setTime(dayRow.index, rangeRow.index, true, text)
                            }
                            IconButton {
                                objectName: "removeRange"
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: "close"
                                toolTipText: qsTr("Remove this range")
                                Accessible.name: qsTr("Remove %1's range %2").arg(dayRow.modelData.name).arg(rangeRow.index + 1)
                                onClicked: { toolTip.hide(); vm.removeRange(dayRow.index, rangeRow.index) }
                            }
                        }
                    }
                    TextButton {
                        objectName: "addRange"
                        height: Theme.control.height
                        visible: dayRow.modelData.canAdd
                        text: qsTr("Add")
                        Accessible.name: qsTr("Add a range on %1").arg(dayRow.modelData.name)
                        onClicked: vm.addRange(dayRow.index)
                    }
                }
                TextButton {
                    id: copyButton
                    objectName: "copyDay"
                    anchors.right: parent.right
                    height: Theme.control.height
                    text: qsTr("Copy to\u2026")
                    Accessible.name: qsTr("Copy %1's hours to other days").arg(dayRow.modelData.name)
                    onClicked: copyMenu.open()

                    PopupMenu {
                        id: copyMenu
                        y: copyButton.height

                        PopupMenuItem {
                            objectName: "copyWeekdays"
                            text: qsTr("Monday to Friday")
                            glyph: "clock"
                            onTriggered: { copyMenu.close(); vm.copyToWeekdays(dayRow.index) }
                        }
                        PopupMenuItem {
                            objectName: "copyEveryDay"
                            text: qsTr("Every day")
                            glyph: "clock"
                            onTriggered: { copyMenu.close(); vm.copyToEveryDay(dayRow.index) }
                        }
                    }
                }
            }
        }
    }
}
