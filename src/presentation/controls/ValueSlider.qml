// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// Slider: accent active track, outline inactive track, amber thumb. The thumb
// grows a little under the pointer and more while dragged, and is ringed when the
// keyboard is on it (the arrow keys move it).
T.Slider {
    id: control

    implicitWidth: Theme.control.sliderWidth
    implicitHeight: Theme.control.compactHeight
    padding: Theme.space.ml
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    Accessible.role: Accessible.Slider

    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: Theme.control.sliderTrack

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.outline
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: Theme.control.sliderThumb
        height: width
        radius: width / 2
        color: Theme.sliderThumb
        scale: control.pressed ? 1.15 : control.enabled && control.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: Theme.duration.quick } }

        FocusRing {
            targetRadius: parent.radius
            visible: control.visualFocus
        }
    }
}
