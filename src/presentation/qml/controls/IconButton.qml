import QtQuick
import QtQuick.Templates as T
import Nubo

// A compact round button showing a drawn icon ("back" or "close"), with an
// optional tooltip.
T.Button {
    id: control

    property string glyph: "back"
    property int iconSize: 22
    property string toolTipText
    readonly property alias toolTip: tip

    implicitWidth: 32
    implicitHeight: 32
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true

    contentItem: Canvas {
        id: drawing
        implicitWidth: control.iconSize
        implicitHeight: control.iconSize
        property color ink: Theme.text
        onInkChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const s = control.iconSize
            ctx.reset()
            ctx.strokeStyle = ink
            ctx.lineWidth = 2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.beginPath()
            if (control.glyph === "back") {
                ctx.moveTo(s * 0.8, s * 0.5); ctx.lineTo(s * 0.22, s * 0.5)
                ctx.moveTo(s * 0.48, s * 0.24); ctx.lineTo(s * 0.22, s * 0.5); ctx.lineTo(s * 0.48, s * 0.76)
            } else if (control.glyph === "close") {
                ctx.moveTo(s * 0.28, s * 0.28); ctx.lineTo(s * 0.72, s * 0.72)
                ctx.moveTo(s * 0.72, s * 0.28); ctx.lineTo(s * 0.28, s * 0.72)
            }
            ctx.stroke()
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.outline : control.hovered ? Theme.surface : "transparent"
    }

    HoverToolTip {
        id: tip
        text: control.toolTipText
        visible: control.toolTipText.length > 0 && control.hovered && !control.down
    }
}
