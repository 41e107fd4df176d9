// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The one application window. Frameless: Nubo draws its own title bar. AppRoot
// says which page it holds; a hidden window holds none.
Window {
    id: window

    // Set by the window manager: main mode draws the window's own buttons, and
    // resizable pages can be zoomed.
    property bool windowButtonsVisible: false
    property bool windowResizable: false
    // The router's current path and the page now shown (tests and tools look at them).
    readonly property string currentPath: root.path
    property alias page: pageLoader.item

    visible: false
    title: "Nubo"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Theme.surface

    AppRoot {
        id: root
        window: window
        onPageChanged: pageLoader.setSource(root.pageSource, root.pageProperties)
    }

    Binding {
        target: Theme
        property: "appearance"
        value: root.appearance
    }
    Binding {
        target: Theme
        property: "reduceMotion"
        value: root.reduceMotion
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        focus: true
    }

    SaveNoticeBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space.sm
    }
}
