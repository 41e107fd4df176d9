// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// A small menu that drops from a title-bar button: a column of PopupMenuItem and
// PopupMenuSeparator. It takes the keyboard while open: Tab and the arrow keys
// move round the entries, Space or Enter choose one, Escape closes the menu.
T.Popup {
    id: menu

    default property alias entries: column.data
    // What a screen reader calls the menu.
    property string title

    padding: Theme.space.sm
    width: Theme.control.menuWidth
    height: column.implicitHeight + topPadding + bottomPadding
    modal: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    // The first entry has the focus once the menu is open, so the keyboard can start there.
    onOpened: column.move(1)

    background: Rectangle {
        radius: Theme.radius.ml
        color: Theme.surface
        border.width: Theme.control.border
        border.color: Theme.outline
    }

    contentItem: Column {
        id: column

        Accessible.role: Accessible.PopupMenu
        Accessible.name: menu.title

        Keys.onDownPressed: column.move(1)
        Keys.onUpPressed: column.move(-1)
        Keys.onTabPressed: column.move(1)
        Keys.onBacktabPressed: column.move(-1)

        // Focuses the next entry that can take it, `step` 1 down or -1 up, round the ends.
        function move(step) {
            const entries = Array.from(column.children).filter(e => e.focusPolicy !== undefined && e.enabled && e.visible)
            if (entries.length === 0)
                return
            const at = entries.findIndex(e => e.activeFocus)
            const next = at < 0 ? (step > 0 ? 0 : entries.length - 1) : (at + step + entries.length) % entries.length
            entries[next].forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
