// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// One pane in the sidebar: bold on the surface colour when selected.
T.AbstractButton {
    id: item

    property bool selected: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.control.height - Theme.space.md, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.lg
    rightPadding: Theme.space.lg
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.PageTab
    Accessible.name: item.text
    Accessible.selected: selected
    // Pressed through the accessibility interface as by Space.
    Accessible.onPressAction: if (item.enabled) item.clicked()

    Keys.onReturnPressed: item.clicked()
    Keys.onEnterPressed: item.clicked()

    contentItem: Text {
        id: label
        text: item.text
        textFormat: Text.PlainText
        font.family: Theme.bodyFont.family
        font.pixelSize: Theme.fontSize.body
        font.weight: item.selected ? Font.Bold : Font.Medium
        color: Theme.text
        // A long pane name takes a second line, then ends in "…" with the tool tip.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radius.md
        color: item.selected ? Theme.surface : item.hovered ? Qt.alpha(Theme.surface, 0.5) : "transparent"
        border.width: item.visualFocus ? Theme.control.focusRing : 0
        border.color: Theme.text
    }

    HoverToolTip {
        text: item.text
        visible: label.truncated && (item.hovered || item.visualFocus) && !item.down
    }
}
