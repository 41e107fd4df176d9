import QtQuick
import Nubo

// One figure of the stats strip: the value over its label, both shrinking to fit.
Item {
    id: item

    property string value
    property string label
    property string icon

    implicitHeight: valueRow.height + labelText.height

    Row {
        id: valueRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3
        LineIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: item.icon.length > 0
            glyph: item.icon
            iconSize: 16
            ink: Theme.text
        }
        Text {
            objectName: "stripValue"
            width: Math.min(implicitWidth, item.width - (item.icon.length > 0 ? 19 : 0))
            height: 24
            text: item.value
            textFormat: Text.PlainText
            font: Theme.titleFont
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
        }
    }
    Text {
        id: labelText
        objectName: "stripLabel"
        anchors.top: valueRow.bottom
        width: item.width
        text: item.label
        textFormat: Text.PlainText
        font: Theme.captionFont
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
}
