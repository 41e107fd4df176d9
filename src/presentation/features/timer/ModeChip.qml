import QtQuick
import Nubo

// The break mode as a pill.
Rectangle {
    id: chip

    property string text

    implicitWidth: label.implicitWidth + 2 * Theme.space.lg
    implicitHeight: label.implicitHeight + Theme.space.ml
    radius: height / 2
    color: Theme.surfaceMuted

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        font.family: Theme.captionFont.family
        font.pixelSize: Theme.fontSize.caption
        font.weight: Font.Bold
        color: Theme.text
    }
}
