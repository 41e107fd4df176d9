import QtQuick
import QtQuick.Templates as T
import Nubo

// The tooltip shown over compact buttons.
T.ToolTip {
    id: control

    delay: 500
    timeout: 4000
    padding: 6
    leftPadding: 8
    rightPadding: 8
    y: parent ? parent.height + 4 : 0
    font: Theme.captionFont

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.onSecondary
    }
    background: Rectangle {
        radius: 6
        color: Theme.secondary
    }
}
