import QtQuick
import Nubo

// Stands in for a screen that is not built yet.
Rectangle {
    id: page

    property string routeName
    property string location
    property bool mainPage: false
    property var backAction: null

    color: Theme.surface

    WindowFrame {
        anchors.fill: parent
        visible: page.mainPage
        title: page.routeName === "timer" ? "Nubo" : page.routeName.charAt(0).toUpperCase() + page.routeName.slice(1)
        backAction: page.backAction
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: page.mainPage ? 22 : 0
        spacing: 10

        PixelCharacter {
            anchors.horizontalCenter: parent.horizontalCenter
            animationName: "idle"
            size: 120
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.location
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textMuted
        }
    }
}
