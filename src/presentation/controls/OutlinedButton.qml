import QtQuick
import QtQuick.Templates as T
import Nubo

// Outlined pill button: surface fill, outline border, bold text.
T.Button {
    id: control

    property bool small: false

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(control.small ? Theme.control.smallHeight : Theme.control.height, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.xxl + Theme.space.xxs
    rightPadding: Theme.space.xxl + Theme.space.xxs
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
        border.width: control.visualFocus ? Theme.control.focusRing : Theme.control.border
        border.color: control.visualFocus ? Theme.accent : Theme.outline
    }
}
