import QtQuick
import Nubo

// The small drawn icons of the break screen: "lock" and "fire".
Canvas {
    id: icon

    property string name: "lock"
    property color color: Theme.text

    width: Theme.control.smallIcon
    height: Theme.control.smallIcon
    // A canvas made before its window can draw drops the first paint.
    onAvailableChanged: if (available) requestPaint()
    onColorChanged: requestPaint()
    onNameChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = icon.color
        ctx.strokeStyle = icon.color
        const s = width / 16
        if (icon.name === "lock") {
            ctx.lineWidth = 2 * s
            ctx.beginPath()
            ctx.arc(8 * s, 7 * s, 4 * s, Math.PI, 0, false)
            ctx.lineTo(12 * s, 8 * s)
            ctx.moveTo(4 * s, 7 * s)
            ctx.lineTo(4 * s, 8 * s)
            ctx.stroke()
            ctx.fillRect(2.5 * s, 7.5 * s, 11 * s, 8 * s)
        } else {
            ctx.beginPath()
            ctx.moveTo(8 * s, 0.5 * s)
            ctx.bezierCurveTo(9 * s, 4 * s, 14 * s, 6 * s, 13.5 * s, 10.5 * s)
            ctx.bezierCurveTo(13 * s, 14 * s, 10.5 * s, 15.5 * s, 8 * s, 15.5 * s)
            ctx.bezierCurveTo(5.5 * s, 15.5 * s, 2.5 * s, 14 * s, 2.5 * s, 10.5 * s)
            ctx.bezierCurveTo(2.5 * s, 7.5 * s, 4.5 * s, 6.5 * s, 5 * s, 4 * s)
            ctx.bezierCurveTo(6 * s, 5.5 * s, 6.5 * s, 6.5 * s, 6.5 * s, 7.5 * s)
            ctx.bezierCurveTo(7.5 * s, 5.5 * s, 8 * s, 3 * s, 8 * s, 0.5 * s)
            ctx.fill()
        }
    }
}
