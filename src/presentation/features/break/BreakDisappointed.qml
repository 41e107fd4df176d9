import QtQuick
import Nubo

// Shown for the moment after an emergency skip.
Column {
    id: disappointed

    required property BreakSessionViewModel model

    PixelCharacter {
        anchors.horizontalCenter: parent.horizontalCenter
        animationName: "shrug"
        size: 240
    }
    Item { width: 1; height: 24 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Emergency skip used"
        textFormat: Text.PlainText
        font.family: Theme.bodyFont.family
        font.pixelSize: 28
        font.bold: true
        color: Theme.text
    }
    Item { width: 1; height: 8 }
    Text {
        objectName: "skipsLeftLine"
        anchors.horizontalCenter: parent.horizontalCenter
        text: disappointed.model.skipsLeftLine
        textFormat: Text.PlainText
        font: Theme.breakFont
        color: Theme.text
    }
}
