import QtQuick
import Nubo

// One step-away choice: icon, main label, small label. Selected: filled and
// bordered in the accent with on-accent ink.
Rectangle {
    id: tile

    property string glyph
    property string mainLabel
    property string smallLabel
    property bool selected: false
    signal tapped()

    property color ink: selected ? Theme.onAccent : Theme.text

    implicitHeight: content.implicitHeight + 2 * Theme.space.xl
    radius: Theme.radius.panel
    color: selected ? Theme.accent : Theme.surface
    border.width: Theme.control.border
    border.color: selected ? Theme.accent : Theme.outline

    Behavior on color { ColorAnimation { duration: Theme.duration.normal } }
    Behavior on border.color { ColorAnimation { duration: Theme.duration.normal } }
    Behavior on ink { ColorAnimation { duration: Theme.duration.normal } }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space.md
        spacing: Theme.space.xs

        LineIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: tile.glyph
            iconSize: Theme.control.largeIcon
            ink: tile.ink
        }
        Text {
            objectName: "tileMain"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.mainLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.titleFont
            color: tile.ink
        }
        Text {
            objectName: "tileSmall"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.smallLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.captionFont
            color: tile.ink
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.tapped()
    }
}
