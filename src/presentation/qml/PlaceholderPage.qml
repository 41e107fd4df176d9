import QtQuick

// Stands in for a screen that is not built yet.
Item {
    id: page

    property string path
    property bool dark: false

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Nubo"
            font.pixelSize: 28
            font.bold: true
            color: page.dark ? "#F3EDE4" : "#2B2520"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.path
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: page.dark ? "#A79E92" : "#7A7066"
        }
    }
}
