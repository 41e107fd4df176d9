// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import Nubo

// A line icon drawn in code, by name: back, close, bars, gear, dots, info, share,
// power, flame, coffee, plate, sun, clock. A shape rather than a canvas, so it is
// there in the page's first frame; it is rebuilt only when its name, size or
// colour changes.
Item {
    id: icon

    property string glyph: "back"
    property int iconSize: Theme.control.icon
    property color ink: Theme.text

    implicitWidth: iconSize
    implicitHeight: iconSize
    width: implicitWidth
    height: implicitHeight

    // Path texts in the icon's pixels; coordinates are given as fractions of its side.
    function outline(g, s) {
        const p = v => (v * s).toFixed(2)
        const M = (x, y) => `M ${p(x)} ${p(y)} `
        const L = (x, y) => `L ${p(x)} ${p(y)} `
        const C = (x1, y1, x2, y2, x, y) => `C ${p(x1)} ${p(y1)} ${p(x2)} ${p(y2)} ${p(x)} ${p(y)} `
        const circle = (x, y, r) => M(x + r, y) + `A ${p(r)} ${p(r)} 0 1 1 ${p(x - r)} ${p(y)} `
                                    + `A ${p(r)} ${p(r)} 0 1 1 ${p(x + r)} ${p(y)} `
        let d = ""
        if (g === "back") {
            d = M(0.8, 0.5) + L(0.22, 0.5) + M(0.48, 0.24) + L(0.22, 0.5) + L(0.48, 0.76)
        } else if (g === "close") {
            d = M(0.28, 0.28) + L(0.72, 0.72) + M(0.72, 0.28) + L(0.28, 0.72)
        } else if (g === "bars") {
            d = M(0.25, 0.8) + L(0.25, 0.5) + M(0.5, 0.8) + L(0.5, 0.2) + M(0.75, 0.8) + L(0.75, 0.38)
        } else if (g === "gear") {
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4
                d += M(0.5 + Math.cos(a) * 0.27, 0.5 + Math.sin(a) * 0.27) + L(0.5 + Math.cos(a) * 0.4, 0.5 + Math.sin(a) * 0.4)
            }
            d += circle(0.5, 0.5, 0.27) + circle(0.5, 0.5, 0.1)
        } else if (g === "info") {
            d = circle(0.5, 0.5, 0.4) + M(0.5, 0.46) + L(0.5, 0.7) + M(0.5, 0.31) + L(0.5, 0.32)
        } else if (g === "share") {
            d = circle(0.72, 0.24, 0.11) + circle(0.28, 0.5, 0.11) + circle(0.72, 0.76, 0.11)
                + M(0.62, 0.29) + L(0.38, 0.45) + M(0.38, 0.55) + L(0.62, 0.71)
        } else if (g === "power") {
            const from = -Math.PI / 3.2
            const to = Math.PI + Math.PI / 3.2
            d = M(0.5, 0.15) + L(0.5, 0.48)
                + M(0.5 + Math.cos(from) * 0.33, 0.54 + Math.sin(from) * 0.33)
                + `A ${p(0.33)} ${p(0.33)} 0 1 1 ${p(0.5 + Math.cos(to) * 0.33)} ${p(0.54 + Math.sin(to) * 0.33)} `
        } else if (g === "flame") {
            d = M(0.5, 0.1) + C(0.62, 0.3, 0.82, 0.42, 0.8, 0.62) + C(0.78, 0.82, 0.62, 0.9, 0.5, 0.9)
                + C(0.38, 0.9, 0.22, 0.82, 0.2, 0.62) + C(0.19, 0.45, 0.32, 0.38, 0.36, 0.28)
                + C(0.42, 0.38, 0.44, 0.42, 0.46, 0.45) + C(0.52, 0.34, 0.52, 0.22, 0.5, 0.1)
        } else if (g === "coffee") {
            d = M(0.18, 0.38) + L(0.66, 0.38) + L(0.62, 0.78) + L(0.24, 0.78) + "Z "
                + M(0.66, 0.45) + C(0.88, 0.45, 0.88, 0.66, 0.64, 0.66)
                + M(0.34, 0.14) + L(0.34, 0.26) + M(0.5, 0.14) + L(0.5, 0.26)
        } else if (g === "plate") {
            d = circle(0.5, 0.5, 0.3) + circle(0.5, 0.5, 0.17)
                + M(0.08, 0.2) + L(0.08, 0.82) + M(0.92, 0.2) + L(0.92, 0.82)
        } else if (g === "sun") {
            d = circle(0.5, 0.5, 0.18)
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4
                d += M(0.5 + Math.cos(a) * 0.3, 0.5 + Math.sin(a) * 0.3) + L(0.5 + Math.cos(a) * 0.42, 0.5 + Math.sin(a) * 0.42)
            }
        } else if (g === "clock") {
            d = circle(0.5, 0.5, 0.4) + M(0.5, 0.26) + L(0.5, 0.5) + L(0.66, 0.6)
        }
        return d
    }
    function filled(g, s) {
        if (g !== "dots")
            return ""
        const p = v => (v * s).toFixed(2)
        const r = 0.08
        let d = ""
        for (const x of [0.22, 0.5, 0.78])
            d += `M ${p(x + r)} ${p(0.5)} A ${p(r)} ${p(r)} 0 1 1 ${p(x - r)} ${p(0.5)} A ${p(r)} ${p(r)} 0 1 1 ${p(x + r)} ${p(0.5)} Z `
        return d
    }

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: icon.ink
            strokeWidth: Math.max(1.5, icon.iconSize / 11)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.outline(icon.glyph, icon.iconSize) }
        }
        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: icon.ink
            PathSvg { path: icon.filled(icon.glyph, icon.iconSize) }
        }
    }
}
