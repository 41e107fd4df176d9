// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A titled bar chart, optionally with a "Week" / "Year" switch at the right of
// the title.
Rectangle {
    id: card

    property string title
    property var values: []
    property var labels: []
    property var valueLabels: []
    property int goal: 0
    property bool rangeSwitch: false
    property bool year: false
    signal rangeChosen(bool year)

    implicitHeight: column.implicitHeight + 2 * Theme.space.xxl
    radius: Theme.radius.lg
    color: Theme.surface
    border.width: Theme.control.border
    border.color: Theme.outline

    Column {
        id: column
        x: Theme.space.xxl
        y: Theme.space.xxl
        width: card.width - 2 * Theme.space.xxl
        spacing: Theme.space.lg

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, range.visible ? range.implicitHeight : 0)

            Text {
                id: titleText
                objectName: "chartTitle"
                anchors.left: parent.left
                anchors.right: range.visible ? range.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.title
                textFormat: Text.PlainText
                font: Theme.bodyBoldFont
                color: Theme.text
                elide: Text.ElideRight
            }
            SegmentedButton {
                id: range
                objectName: "rangeSwitch"
                Accessible.name: qsTr("Range of %1").arg(card.title)
                visible: card.rangeSwitch
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.control.compactHeight
                model: [qsTr("Week"), qsTr("Year")]
                currentIndex: card.year ? 1 : 0
                onActivated: index => card.rangeChosen(index === 1)
            }
        }

        BarChart {
            objectName: "barChart"
            // The bars as words: each label with its value.
            Accessible.role: Accessible.Chart
            Accessible.name: card.title
            Accessible.description: card.labels.map((l, i) => qsTr("%1: %2").arg(l).arg(card.valueLabels[i] !== undefined ? card.valueLabels[i] : card.values[i])).join(", ")
            width: parent.width
            height: implicitHeight
            values: card.values
            labels: card.labels
            valueLabels: card.valueLabels
            goal: card.goal
            barColor: Theme.accent
            highlightColor: Theme.coral
            labelColor: Theme.textMuted
            valueColor: Theme.text
        }
    }
}
