import QtQuick
import Nubo

// The break mode as a pill.
Rectangle {
    id: chip

    property string text

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 10
    radius: height / 2
    color: Theme.surfaceMuted

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        font.family: Theme.captionFont.family
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.text
    }
}
