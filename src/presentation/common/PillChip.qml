import QtQuick
import QtQuick.Templates as T
import Nubo

// A rounded pill with a bold label. Selected: filled and outlined in the accent
// with dark text; otherwise the surface with the outline and the ink.
T.AbstractButton {
    id: chip

    property bool selected: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.control.compactHeight + Theme.space.xs,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.space.xxl
    rightPadding: Theme.space.xxl
    font: Theme.buttonSmallFont
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    contentItem: Text {
        text: chip.text
        textFormat: Text.PlainText
        font: chip.font
        color: chip.selected ? Theme.onAccent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { ColorAnimation { duration: Theme.duration.quick } }
    }
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.accent : chip.down || chip.hovered ? Theme.surfaceMuted : Theme.surface
        border.width: chip.visualFocus ? Theme.control.focusRing : Theme.control.border
        border.color: chip.visualFocus ? Theme.text : chip.selected ? Theme.accent : Theme.outline
        Behavior on color { ColorAnimation { duration: Theme.duration.quick } }
    }
}
