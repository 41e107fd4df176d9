// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A pane's title, large and bold, with its subtitle muted below.
Column {
    id: header

    property string title
    property string subtitle

    spacing: Theme.space.xs

    Text {
        objectName: "paneTitle"
        Accessible.role: Accessible.Heading
        width: parent.width
        text: header.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Theme.bodyFont.family
        font.pixelSize: Theme.fontSize.heading
        font.bold: true
        color: Theme.text
    }
    Text {
        objectName: "paneSubtitle"
        width: parent.width
        text: header.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.bodyFont
        color: Theme.textMuted
    }
}
