import QtQuick
import QtQuick.Templates as T
import Nubo

// Switch: white thumb; track accent when on, outline when off; no track border.
T.Switch {
    id: control

    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: Math.max(32, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.outline
        // Shows where the keyboard is.
        border.width: control.visualFocus ? Theme.control.focusRing : 0
        border.color: Theme.text
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            readonly property real inset: 4
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: control.checked ? parent.width - width - inset : inset
            color: "white"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Item {}
}
