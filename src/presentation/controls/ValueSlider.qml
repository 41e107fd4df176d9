import QtQuick
import QtQuick.Templates as T
import Nubo

// Slider: accent active track, outline inactive track, amber thumb.
T.Slider {
    id: control

    implicitWidth: 200
    implicitHeight: 32
    padding: 10
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Theme.outline
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 20
        height: 20
        radius: 10
        color: Theme.sliderThumb
        border.width: control.visualFocus ? Theme.control.focusRing : 0
        border.color: Theme.text
        scale: control.pressed ? 1.15 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }
    }
}
