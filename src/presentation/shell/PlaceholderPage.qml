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
        anchors.verticalCenterOffset: page.mainPage ? Theme.control.height / 2 : 0
        spacing: Theme.space.ml

        PixelCharacter {
            anchors.horizontalCenter: parent.horizontalCenter
            animationName: "idle"
            size: Theme.character.large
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
