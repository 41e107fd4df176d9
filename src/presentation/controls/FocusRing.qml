// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Where the keyboard is: a ring in the text colour just outside its parent's
// shape, the same on every control. `radius` is the parent's corner radius.
Rectangle {
    id: ring

    property real targetRadius: 0
    readonly property int gap: Theme.control.focusRing + Theme.control.border

    anchors.fill: parent
    anchors.margins: -gap
    radius: Math.min(height / 2, targetRadius > 0 ? targetRadius + gap : 0)
    color: "transparent"
    border.width: Theme.control.focusRing
    border.color: Theme.text
}
