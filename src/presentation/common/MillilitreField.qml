// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A text field for whole millilitres: digits only, with "ml" after the number.
// `invalid` rings it in the error colour.
OutlinedTextField {
    id: control

    property bool invalid: false

    rightPadding: Theme.space.lg + unit.implicitWidth + Theme.space.xs
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }

    Text {
        id: unit
        anchors.right: parent.right
        anchors.rightMargin: Theme.space.lg
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("ml")
        Accessible.ignored: true
        textFormat: Text.PlainText
        font: Theme.bodyFont
        color: Theme.textMuted
    }

    Rectangle {
        anchors.fill: parent
        visible: control.invalid
        color: "transparent"
        radius: Theme.radius.md
        border.width: Theme.control.focusRing
        border.color: Theme.error
    }
}
