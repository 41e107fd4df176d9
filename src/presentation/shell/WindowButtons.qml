import QtQuick
import Nubo

// Close, minimise and zoom for the frameless window. Close goes through the
// window's own close, so whoever guards closing sees the "close" event.
Row {
    id: buttons

    spacing: 8

    component Dot: Rectangle {
        id: dot
        property string glyph
        property bool active: true
        signal clicked()
        width: 13
        height: 13
        radius: 6.5
        border.width: 1
        border.color: Qt.darker(color, 1.25)
        opacity: active ? 1 : 0.4

        Text {
            anchors.centerIn: parent
            visible: area.containsMouse && dot.active
            text: dot.glyph
            font.pixelSize: 10
            font.bold: true
            color: "#3A2A1A"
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
        color: "#7BC47F"
        active: Window.window !== null && Window.window.windowResizable === true
        onClicked: {
            const w = Window.window
            if (w.visibility === Window.Maximized)
                w.showNormal()
            else
                w.showMaximized()
        }
    }
}
