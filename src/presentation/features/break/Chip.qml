// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A pill on the completion view (what was done, the streak) with a soft drop
// shadow: rings of the shadow colour fading outwards, a little below the pill.
// The software scene graph has no blur, so the softness is drawn.
Rectangle {
    id: chip

    default property alias content: chipRow.data
    property color fill: Theme.surface
    property bool bordered: false

    implicitWidth: chipRow.implicitWidth + 2 * Theme.space.xxl
    implicitHeight: Theme.control.smallHeight
    radius: height / 2
    color: fill
    border.width: bordered ? Theme.control.border : 0
    border.color: Theme.outline

    Item {
        id: shadow
        z: -1
        anchors.fill: parent
        anchors.topMargin: Theme.space.xxs
        anchors.bottomMargin: -Theme.space.xxs

        Repeater {
            // One ring per pixel of softness; together they fade from the
            // shadow's full strength under the pill to nothing at its edge.
            model: Theme.space.sm
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -(index + 1)
                radius: height / 2
                color: Theme.shadow
                opacity: 1 / Theme.space.sm
            }
        }
    }

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: Theme.space.sm
    }
}
