import QtQuick
import QtQuick.Templates as T
import Nubo

// Text-only button in the muted text colour.
T.Button {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.control.smallHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.lg
    rightPadding: Theme.space.lg
    font: Theme.buttonFont
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: control.down || control.hovered ? Theme.surfaceMuted : "transparent"
    }
}
