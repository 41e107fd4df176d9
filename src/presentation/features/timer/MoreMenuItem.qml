import QtQuick
import QtQuick.Templates as T
import Nubo

// One entry of the More menu: icon and text.
T.ItemDelegate {
    id: item

    property string glyph
    signal triggered()

    width: parent ? parent.width : 170
    implicitHeight: 34
    leftPadding: 10
    rightPadding: 10
    hoverEnabled: true
    onClicked: item.triggered()

    contentItem: Row {
        spacing: 10
        LineIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: item.glyph
            iconSize: 18
            ink: Theme.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: Theme.bodyFont
            color: Theme.text
        }
    }
    background: Rectangle {
        radius: 6
        color: item.down ? Theme.outline : item.hovered ? Theme.surfaceMuted : "transparent"
    }
}
