// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// One pill per exercise: done in the secondary colour, the current one wide in
// the accent, the rest in sand. Widths and colours move over 200 ms.
Row {
    id: dots

    property int count: 0
    property int current: 0

    spacing: Theme.space.sm

    Repeater {
        model: dots.count
        Rectangle {
            required property int index
            width: index === dots.current ? Theme.space.x4 + Theme.space.xxs : Theme.space.ml
            height: Theme.space.ml
            radius: height / 2
            color: index < dots.current ? Theme.secondary : index === dots.current ? Theme.accent : Theme.sand
            Behavior on width { NumberAnimation { duration: Theme.duration.normal } }
            Behavior on color { ColorAnimation { duration: Theme.duration.normal } }
        }
    }
}
