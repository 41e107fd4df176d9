// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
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

    // A round button: its sign shows under the pointer or the keyboard, pressed
    // deepens it, and the keyboard's ring goes round it; Space or Enter press it.
    component Dot: T.AbstractButton {
        id: dot
        property string glyph
        property color fill
        width: Theme.control.windowButton
        height: width
        hoverEnabled: true
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.role: Accessible.Button
        Accessible.onPressAction: if (dot.enabled) dot.clicked()
        Keys.onReturnPressed: dot.clicked()
        Keys.onEnterPressed: dot.clicked()

        background: Rectangle {
            radius: width / 2
            color: dot.down ? Qt.darker(dot.fill, 1.15) : dot.fill
            border.width: Theme.control.border
            border.color: Qt.darker(dot.fill, 1.25)

            FocusRing {
                targetRadius: parent.radius
                visible: dot.visualFocus
            }
        }
        contentItem: Text {
            visible: (dot.hovered || dot.visualFocus) && dot.enabled
            text: dot.glyph
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontSize.tiny
            font.bold: true
            color: Theme.windowGlyph
        }
    }

    Dot {
        objectName: "closeButton"
        glyph: "×"
        Accessible.name: qsTr("Close")
        fill: Theme.coral
        onClicked: if (Window.window) Window.window.close()
    }
    Dot {
        objectName: "minimiseButton"
        glyph: "−"
        Accessible.name: qsTr("Minimise")
        fill: Theme.accent
        onClicked: if (Window.window) Window.window.showMinimized()
    }
    Dot {
        objectName: "zoomButton"
        glyph: "+"
        Accessible.name: qsTr("Zoom")
        fill: Theme.windowZoom
        enabled: Window.window !== null && Window.window.windowResizable === true
        onClicked: controls.zoom()
    }
}
