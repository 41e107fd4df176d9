// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// Filled pill button: accent fill, bold on-accent text, at least 44 high.
// Lighter under the pointer, darker while pressed, ringed when the keyboard is
// on it; Space or Enter press it.
T.Button {
    id: control

    property bool small: false

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.control.height, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.x3
    rightPadding: Theme.space.x3
    font: control.small ? Theme.buttonSmallFont : Theme.buttonFont
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    // Pressed through the accessibility interface as by Space.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    // Fill and label fade on their own, so the edge stays at full strength.
    function faded(c) {
        return Qt.rgba(c.r, c.g, c.b, c.a * Theme.disabledOpacity)
    }

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? Theme.onAccent : control.faded(Theme.onAccent)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A long translation takes a second line; beyond it the label ends in
        // "…" and the tool tip shows it whole.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: height / 2
        color: !control.enabled ? control.faded(Theme.accent)
               : control.down ? Qt.darker(Theme.accent, 1.12)
               : control.hovered ? Qt.lighter(Theme.accent, 1.1) : Theme.accent
        // A faded amber alone is too pale to see on white: a disabled button keeps its edge.
        border.width: control.enabled ? 0 : Theme.control.border
        border.color: Theme.outline

        FocusRing {
            targetRadius: parent.radius
            visible: control.visualFocus
        }
    }

    // A label cut to fit (a long translation) is shown whole under the pointer;
    // the tooltip is made only for such a label.
    Loader {
        active: label.truncated
        sourceComponent: HoverToolTip {
            text: control.text
            visible: (control.hovered || control.visualFocus) && !control.down
        }
    }
}
