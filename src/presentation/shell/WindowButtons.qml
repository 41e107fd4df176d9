import QtQuick
import Nubo

// Close, minimise and zoom for the frameless window. Close goes through the
// window's own close, so whoever guards closing sees the "close" event; zoom goes
// through the window service, which knows the pages that may be resized.
Row {
    id: buttons

    spacing: Theme.space.md

    WindowControls {
        id: controls
    }

    component Dot: Rectangle {
        id: dot
        property string glyph
        property bool active: true
        signal clicked()
        width: Theme.control.windowButton
        height: width
        radius: width / 2
        border.width: Theme.control.border
        border.color: Qt.darker(color, 1.25)
        opacity: active ? 1 : Theme.disabledOpacity

        Text {
            anchors.centerIn: parent
            visible: area.containsMouse && dot.active
            text: dot.glyph
            font.pixelSize: Theme.fontSize.tiny
            font.bold: true
            color: Theme.windowGlyph
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            enabled: dot.active
            onClicked: dot.clicked()
        }
    }

    Dot {
        glyph: "×"
        color: Theme.coral
        onClicked: if (Window.window) Window.window.close()
    }
    Dot {
        glyph: "−"
        color: Theme.accent
        onClicked: if (Window.window) Window.window.showMinimized()
    }
    Dot {
        glyph: "+"
        color: Theme.windowZoom
        active: Window.window !== null && Window.window.windowResizable === true
        onClicked: controls.zoom()
    }
}
