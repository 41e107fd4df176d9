// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// The tooltip shown over compact buttons.
T.ToolTip {
    id: control

    delay: Theme.duration.toolTipDelay
    timeout: Theme.duration.toolTipTimeout
    padding: Theme.space.sm
    leftPadding: Theme.space.md
    rightPadding: Theme.space.md
    y: parent ? parent.height + Theme.space.xs : 0
    font: Theme.captionFont

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.onSecondary
    }
    background: Rectangle {
        radius: Theme.radius.sm
        color: Theme.secondary
    }
}
