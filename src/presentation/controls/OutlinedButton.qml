import QtQuick
import QtQuick.Templates as T
import Nubo

// Outlined pill button: surface fill, outline border, bold text.
T.Button {
    id: control

    property bool small: false

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(control.small ? 36 : 44, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 18
    rightPadding: 18
    font: control.small ? Theme.buttonSmallFont : Theme.buttonFont
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: height / 2
        color: control.down ? Theme.surfaceMuted : Theme.surface
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.accent : Theme.outline
    }
}
