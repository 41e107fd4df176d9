// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A rule between groups of a PopupMenu's entries.
Item {
    width: parent ? parent.width : Theme.control.menuWidth
    height: Theme.space.md + Theme.control.border

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Theme.control.border
        color: Theme.outline
    }
}
