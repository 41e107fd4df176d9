// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// Outlined pill button: surface fill, outline border, bold text, at least 44
// high ("small" only takes the smaller type). Muted under the pointer, outline
// coloured while pressed, ringed when the keyboard is on it; Space or Enter press it.
T.Button {
    id: control

    property bool small: false

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.control.height, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.xxl + Theme.space.xxs
    rightPadding: Theme.space.xxl + Theme.space.xxs
    font: control.small ? Theme.buttonSmallFont : Theme.buttonFont
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    // Pressed through the accessibility interface as by Space.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.text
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
        color: control.down ? Theme.outline : control.enabled && control.hovered ? Theme.surfaceMuted : Theme.surface
        border.width: Theme.control.border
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
