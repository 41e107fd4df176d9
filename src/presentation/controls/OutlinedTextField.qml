// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// Dense outlined text field without fill; the label floats onto the border.
T.TextField {
    id: control

    property string label
    // For names: a letter typed at the start of a word comes out as a capital, as
    // a phone's keyboard does it; what is pasted or changed later stays as it is.
    property bool capitalizeWords: false

    implicitWidth: Theme.control.fieldWidth
    implicitHeight: Theme.control.height
    leftPadding: Theme.space.lg
    rightPadding: Theme.space.lg
    topPadding: Theme.space.ml
    bottomPadding: Theme.space.ml
    font: Theme.bodyFont
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    placeholderTextColor: Theme.textMuted
    verticalAlignment: TextInput.AlignVCenter
    // Named by its floating label, or by its placeholder when it has none.
    Accessible.role: Accessible.EditableText
    Accessible.name: control.label.length > 0 ? control.label : control.placeholderText
    Accessible.description: control.label.length > 0 ? control.placeholderText : ""

    readonly property bool floating: control.activeFocus || control.text.length > 0

    Keys.onPressed: event => {
        if (!control.capitalizeWords || event.text.length !== 1 || event.text === event.text.toUpperCase()
                || event.text.toUpperCase().length !== 1
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        const at = control.selectionStart
        if (at > 0 && !/\s/.test(control.text.charAt(at - 1)))
            return
        if (control.selectionEnd > at)
            control.remove(at, control.selectionEnd)
        control.insert(at, event.text.toUpperCase())
        event.accepted = true
        control.textEdited()
    }

    background: Rectangle {
        color: "transparent"
        radius: Theme.radius.md
        border.width: control.activeFocus ? Theme.control.focusRing : Theme.control.border
        border.color: control.activeFocus ? Theme.accent : Theme.outline

        Rectangle {
            // gap in the border behind the floating label
            visible: control.floating && control.label.length > 0
            x: labelText.x - Theme.radius.xs
            y: -Theme.control.border
            width: labelText.width + 2 * Theme.radius.xs
            height: Theme.radius.xs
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
        color: control.activeFocus ? Theme.accentText : Theme.textMuted
        visible: control.label.length > 0
        Behavior on y { NumberAnimation { duration: Theme.duration.quick } }
    }
}
