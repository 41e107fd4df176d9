// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Shown for the moment after an emergency skip.
Column {
    id: disappointed

    required property BreakSessionViewModel model

    PixelCharacter {
        anchors.horizontalCenter: parent.horizontalCenter
        animationName: "shrug"
        size: Theme.character.huge
    }
    Item { width: 1; height: Theme.space.x4 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Emergency skip used")
        textFormat: Text.PlainText
        font.family: Theme.bodyFont.family
        font.pixelSize: Theme.fontSize.display
        font.bold: true
        color: Theme.text
    }
    Item { width: 1; height: Theme.space.md }
    Text {
        objectName: "skipsLeftLine"
        anchors.horizontalCenter: parent.horizontalCenter
        text: disappointed.model.screen.skipsLeftLine
        textFormat: Text.PlainText
        font: Theme.breakFont
        color: Theme.text
    }
}
