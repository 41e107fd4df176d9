// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import Nubo

// The small drawn icons of the break screen: "lock" and "fire". Shapes, not a
// canvas, so they are there in the page's first frame. Drawn on a 16-unit grid.
Item {
    id: icon

    property string name: "lock"
    property color color: Theme.text

    width: Theme.control.smallIcon
    height: Theme.control.smallIcon

    Shape {
        width: 16
        height: 16
        scale: icon.width / 16
        transformOrigin: Item.TopLeft
        antialiasing: true

        // The lock's shackle.
        ShapePath {
            strokeColor: icon.name === "lock" ? icon.color : "transparent"
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathSvg { path: "M 4 8 L 4 7 A 4 4 0 0 1 12 7 L 12 8" }
        }
        // The lock's body, or the flame.
        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: icon.color
            PathSvg {
                path: icon.name === "lock"
                      ? "M 2.5 7.5 L 13.5 7.5 L 13.5 15.5 L 2.5 15.5 Z"
                      : "M 8 0.5 C 9 4 14 6 13.5 10.5 C 13 14 10.5 15.5 8 15.5 C 5.5 15.5 2.5 14 2.5 10.5 "
                        + "C 2.5 7.5 4.5 6.5 5 4 C 6 5.5 6.5 6.5 6.5 7.5 C 7.5 5.5 8 3 8 0.5 Z"
            }
        }
    }
}
