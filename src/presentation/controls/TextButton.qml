// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// Text-only button in the muted text colour. Muted fill under the pointer,
// outline coloured while pressed, ringed when the keyboard is on it; Space or
// Enter press it.
T.Button {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.control.smallHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.lg
    rightPadding: Theme.space.lg
    font: Theme.buttonFont
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    // Pressed through the accessibility interface as by Space.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: control.down ? Theme.outline : control.enabled && control.hovered ? Theme.surfaceMuted : "transparent"

        FocusRing {
            targetRadius: parent.radius
            visible: control.visualFocus
        }
    }
}
