// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// A pill of choices with dividers, one selected, in the text colour with an
// outline border; the selected choice is filled with the accent. Each choice is
// muted under the pointer, outline coloured while pressed and ringed when the
// keyboard is on it; Tab moves between them, Space or Enter choose one.
Item {
    id: segmented

    property var model: []
    property int currentIndex: 0
    signal activated(int index)

    readonly property int count: model.length
    implicitWidth: row.implicitWidth
    implicitHeight: Theme.control.segmentHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Grouping

    Row {
        id: row
        height: parent.height

        Repeater {
            model: segmented.model

            T.RadioButton {
                id: segment

                required property int index
                required property var modelData
                readonly property bool selected: index === segmented.currentIndex
                readonly property bool first: index === 0
                readonly property bool last: index === segmented.count - 1

                implicitWidth: Math.max(Theme.control.segmentMinWidth, implicitContentWidth + leftPadding + rightPadding)
                height: row.height
                leftPadding: Theme.space.xxl
                rightPadding: Theme.space.xxl
                text: String(modelData)
                font: Theme.buttonSmallFont
                hoverEnabled: true
                // Checked while selected; the selection is currentIndex's.
                autoExclusive: false
                checked: segment.selected
                onToggled: segment.checked = Qt.binding(() => segment.selected)
                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.text
                Accessible.onPressAction: if (segment.enabled) segment.clicked()
                Accessible.onToggleAction: if (segment.enabled) segment.clicked()
                // The ring reaches over the neighbours.
                z: visualFocus ? 1 : 0
                Keys.onReturnPressed: segment.clicked()
                Keys.onEnterPressed: segment.clicked()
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
                background: Item {
                    readonly property color fill: segment.selected ? Theme.accent
                        : segment.down ? Theme.outline : segment.enabled && segment.hovered ? Theme.surfaceMuted : "transparent"
                    // Rounded at the pill's ends, square where segments meet.
                    Rectangle {
                        anchors.fill: parent
                        radius: segment.first || segment.last ? height / 2 : 0
                        color: parent.fill
                    }
                    Rectangle {
                        visible: segment.first !== segment.last && (segment.first || segment.last)
                        width: parent.width / 2
                        height: parent.height
                        x: segment.first ? parent.width / 2 : 0
                        color: parent.fill
                    }
                    Rectangle {
                        visible: !segment.first
                        width: Theme.control.border
                        height: parent.height
                        color: Theme.outline
                    }
                    FocusRing {
                        targetRadius: segment.first || segment.last ? height / 2 : 0
                        visible: segment.visualFocus
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: row
        radius: height / 2
        color: "transparent"
        border.width: Theme.control.border
        border.color: Theme.outline
    }
}
