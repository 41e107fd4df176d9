import QtQuick
import Nubo

// A line icon drawn in code, by name: back, close, bars, gear, dots, info, share,
// power, flame, coffee, plate, sun, clock. Repaints only when its name, size or
// colour changes.
Canvas {
    id: icon

    property string glyph: "back"
    property int iconSize: Theme.control.icon
    property color ink: Theme.text

    implicitWidth: iconSize
    implicitHeight: iconSize
    width: implicitWidth
    height: implicitHeight

    // A canvas made before its window can draw drops the first paint.
    onAvailableChanged: if (available) requestPaint()
    onInkChanged: requestPaint()
    onGlyphChanged: requestPaint()
    onIconSizeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        const s = icon.iconSize
        const g = icon.glyph
        ctx.reset()
        ctx.strokeStyle = icon.ink
        ctx.fillStyle = icon.ink
        ctx.lineWidth = Math.max(1.5, s / 11)
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        const circle = (x, y, r) => { ctx.moveTo(x + r, y); ctx.arc(x, y, r, 0, 2 * Math.PI) }
        if (g === "back") {
            ctx.moveTo(s * 0.8, s * 0.5); ctx.lineTo(s * 0.22, s * 0.5)
            ctx.moveTo(s * 0.48, s * 0.24); ctx.lineTo(s * 0.22, s * 0.5); ctx.lineTo(s * 0.48, s * 0.76)
        } else if (g === "close") {
            ctx.moveTo(s * 0.28, s * 0.28); ctx.lineTo(s * 0.72, s * 0.72)
            ctx.moveTo(s * 0.72, s * 0.28); ctx.lineTo(s * 0.28, s * 0.72)
        } else if (g === "bars") {
            ctx.moveTo(s * 0.25, s * 0.8); ctx.lineTo(s * 0.25, s * 0.5)
            ctx.moveTo(s * 0.5, s * 0.8); ctx.lineTo(s * 0.5, s * 0.2)
            ctx.moveTo(s * 0.75, s * 0.8); ctx.lineTo(s * 0.75, s * 0.38)
        } else if (g === "gear") {
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4
                ctx.moveTo(s / 2 + Math.cos(a) * s * 0.27, s / 2 + Math.sin(a) * s * 0.27)
                ctx.lineTo(s / 2 + Math.cos(a) * s * 0.4, s / 2 + Math.sin(a) * s * 0.4)
            }
            circle(s / 2, s / 2, s * 0.27)
            circle(s / 2, s / 2, s * 0.1)
        } else if (g === "dots") {
            ctx.stroke()
            ctx.beginPath()
            circle(s * 0.22, s / 2, s * 0.08)
            circle(s * 0.5, s / 2, s * 0.08)
            circle(s * 0.78, s / 2, s * 0.08)
            ctx.fill()
            return
        } else if (g === "info") {
            circle(s / 2, s / 2, s * 0.4)
            ctx.moveTo(s / 2, s * 0.46); ctx.lineTo(s / 2, s * 0.7)
            ctx.moveTo(s / 2, s * 0.31); ctx.lineTo(s / 2, s * 0.32)
        } else if (g === "share") {
            circle(s * 0.72, s * 0.24, s * 0.11)
            circle(s * 0.28, s * 0.5, s * 0.11)
            circle(s * 0.72, s * 0.76, s * 0.11)
            ctx.moveTo(s * 0.62, s * 0.29); ctx.lineTo(s * 0.38, s * 0.45)
            ctx.moveTo(s * 0.38, s * 0.55); ctx.lineTo(s * 0.62, s * 0.71)
        } else if (g === "power") {
            ctx.moveTo(s / 2, s * 0.15); ctx.lineTo(s / 2, s * 0.48)
            ctx.moveTo(s * 0.5 + Math.cos(-Math.PI / 3.2) * s * 0.33, s * 0.54 + Math.sin(-Math.PI / 3.2) * s * 0.33)
            ctx.arc(s / 2, s * 0.54, s * 0.33, -Math.PI / 3.2, Math.PI + Math.PI / 3.2)
        } else if (g === "flame") {
            ctx.moveTo(s * 0.5, s * 0.1)
            ctx.bezierCurveTo(s * 0.62, s * 0.3, s * 0.82, s * 0.42, s * 0.8, s * 0.62)
            ctx.bezierCurveTo(s * 0.78, s * 0.82, s * 0.62, s * 0.9, s * 0.5, s * 0.9)
            ctx.bezierCurveTo(s * 0.38, s * 0.9, s * 0.22, s * 0.82, s * 0.2, s * 0.62)
            ctx.bezierCurveTo(s * 0.19, s * 0.45, s * 0.32, s * 0.38, s * 0.36, s * 0.28)
            ctx.bezierCurveTo(s * 0.42, s * 0.38, s * 0.44, s * 0.42, s * 0.46, s * 0.45)
            ctx.bezierCurveTo(s * 0.52, s * 0.34, s * 0.52, s * 0.22, s * 0.5, s * 0.1)
        } else if (g === "coffee") {
            ctx.moveTo(s * 0.18, s * 0.38); ctx.lineTo(s * 0.66, s * 0.38); ctx.lineTo(s * 0.62, s * 0.78)
            ctx.lineTo(s * 0.24, s * 0.78); ctx.closePath()
            ctx.moveTo(s * 0.66, s * 0.45)
            ctx.bezierCurveTo(s * 0.88, s * 0.45, s * 0.88, s * 0.66, s * 0.64, s * 0.66)
            ctx.moveTo(s * 0.34, s * 0.14); ctx.lineTo(s * 0.34, s * 0.26)
            ctx.moveTo(s * 0.5, s * 0.14); ctx.lineTo(s * 0.5, s * 0.26)
        } else if (g === "plate") {
            circle(s / 2, s / 2, s * 0.3)
            circle(s / 2, s / 2, s * 0.17)
            ctx.moveTo(s * 0.08, s * 0.2); ctx.lineTo(s * 0.08, s * 0.82)
            ctx.moveTo(s * 0.92, s * 0.2); ctx.lineTo(s * 0.92, s * 0.82)
        } else if (g === "sun") {
            circle(s / 2, s / 2, s * 0.18)
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4
                ctx.moveTo(s / 2 + Math.cos(a) * s * 0.3, s / 2 + Math.sin(a) * s * 0.3)
                ctx.lineTo(s / 2 + Math.cos(a) * s * 0.42, s / 2 + Math.sin(a) * s * 0.42)
            }
        } else if (g === "clock") {
            circle(s / 2, s / 2, s * 0.4)
            ctx.moveTo(s / 2, s * 0.26); ctx.lineTo(s / 2, s / 2); ctx.lineTo(s * 0.66, s * 0.6)
        }
        ctx.stroke()
    }
}
