// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// Switch: white thumb; track accent when on, outline when off; no track border.
// Deeper under the pointer, ringed when the keyboard is on it; Space or Enter flip it.
T.Switch {
    id: control

    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.control.compactHeight, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.space.xs
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    // The page names it after its row. Pressed through the accessibility
    // interface a switch flips as it does under Space.
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: control.checked
    Accessible.onPressAction: if (control.enabled) { control.toggle(); control.toggled() }
    Accessible.onToggleAction: if (control.enabled) { control.toggle(); control.toggled() }
    Keys.onReturnPressed: { control.toggle(); control.toggled() }
    Keys.onEnterPressed: { control.toggle(); control.toggled() }

    indicator: Rectangle {
        implicitWidth: Theme.control.switchWidth
        implicitHeight: Theme.control.compactHeight
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        readonly property color track: control.checked ? Theme.accent : Theme.outline
        color: control.down ? Qt.darker(track, 1.12) : control.enabled && control.hovered ? Qt.darker(track, 1.06) : track
        Behavior on color { ColorAnimation { duration: Theme.duration.quick } }

        Rectangle {
            readonly property real inset: Theme.space.xs
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: control.checked ? parent.width - width - inset : inset
            color: Theme.switchThumb
            Behavior on x { NumberAnimation { duration: Theme.duration.quick } }
        }

        FocusRing {
            targetRadius: parent.radius
            visible: control.visualFocus
        }
    }
    contentItem: Item {}
}
