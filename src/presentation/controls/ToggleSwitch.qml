import QtQuick
import QtQuick.Templates as T
import Nubo

// Switch: white thumb; track accent when on, outline when off; no track border.
T.Switch {
    id: control

    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.control.compactHeight, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.space.xs
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: Rectangle {
        implicitWidth: Theme.control.switchWidth
        implicitHeight: Theme.control.compactHeight
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.outline
        // Shows where the keyboard is.
        border.width: control.visualFocus ? Theme.control.focusRing : 0
        border.color: Theme.text
        Behavior on color { ColorAnimation { duration: Theme.duration.quick } }

        Rectangle {
            readonly property real inset: Theme.space.xs
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: control.checked ? parent.width - width - inset : inset
            color: Theme.switchThumb
            Behavior on x { NumberAnimation { duration: Theme.duration.quick } }
        }
    }
    contentItem: Item {}
}
