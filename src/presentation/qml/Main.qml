import QtQuick
import Nubo

// The one application window. Frameless: Nubo draws its own title bar.
Window {
    id: window

    property string currentPath: "/"

    width: 360
    height: 520
    visible: false
    title: "Nubo"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: root.appearance === AppRoot.Dark ? "#1E1B18" : "#FBF7F0"

    AppRoot {
        id: root
    }

    PlaceholderPage {
        anchors.fill: parent
        path: window.currentPath
        dark: root.appearance === AppRoot.Dark
    }
}
