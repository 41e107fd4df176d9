// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// One of today's figures: a large value over a small muted caption; both wrap
// rather than lose words in a longer language.
Rectangle {
    id: card

    property string value
    property string caption

    implicitHeight: column.implicitHeight + 2 * Theme.space.xxl
    // Read as one line, "Breaks today: 3".
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: %2").arg(card.caption).arg(card.value)
    radius: Theme.radius.lg
    color: Theme.surface
    border.width: Theme.control.border
    border.color: Theme.outline

    Column {
        id: column
        x: Theme.space.xxl
        y: Theme.space.xxl
        width: card.width - 2 * Theme.space.xxl
        spacing: Theme.space.xs

        Text {
            objectName: "cardValue"
            Accessible.ignored: true
            width: parent.width
            text: card.value
            textFormat: Text.PlainText
            font: Theme.displayFont
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: card.caption
            Accessible.ignored: true
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }
    }
}
