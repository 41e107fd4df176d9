import QtQuick
import QtQuick.Templates as T
import Nubo

// Dense outlined text field without fill; the label floats onto the border.
T.TextField {
    id: control

    property string label

    implicitWidth: 220
    implicitHeight: 44
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    font: Theme.bodyFont
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    placeholderTextColor: Theme.textMuted
    verticalAlignment: TextInput.AlignVCenter

    readonly property bool floating: control.activeFocus || control.text.length > 0

    background: Rectangle {
        color: "transparent"
        radius: 8
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.accent : Theme.outline

        Rectangle {
            // gap in the border behind the floating label
            visible: control.floating && control.label.length > 0
            x: labelText.x - 3
            y: -1
            width: labelText.width + 6
            height: 3
            color: Theme.surface
        }
    }

    Text {
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        visible: control.length === 0 && control.preeditText.length === 0 && control.placeholderText.length > 0
                 && (control.label.length === 0 || control.floating)
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
    }

    Text {
        id: labelText
        text: control.label
        textFormat: Text.PlainText
        x: control.leftPadding
        y: control.floating ? -height / 2 : (control.height - height) / 2
        font: control.floating ? Theme.captionFont : Theme.bodyFont
        color: control.activeFocus ? Theme.accent : Theme.textMuted
        visible: control.label.length > 0
        Behavior on y { NumberAnimation { duration: 100 } }
    }
}
