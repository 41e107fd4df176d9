// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A typed amount of water, prefilled with the owner's current amount. A valid
// amount (50 to 2000) is reported through amountEdited once committed (Enter, or
// leaving the field); anything else shows "Enter 50 to 2000" under the field as
// soon as it is typed, but only once the user has changed it.
Column {
    id: root

    // What the field holds when it is created.
    property int amount
    // What a screen reader calls the field.
    property string name
    readonly property alias field: field
    readonly property bool valid: input.valid

    signal amountEdited(int ml)

    width: Theme.control.narrowField
    spacing: Theme.space.xxs

    AmountInput {
        id: input
        onAmountEdited: ml => root.amountEdited(ml)
    }

    MillilitreField {
        id: field
        objectName: "amountText"
        width: parent.width
        invalid: !input.valid
        Accessible.name: root.name
        Accessible.description: input.errorText
        Component.onCompleted: text = root.amount > 0 ? String(root.amount) : ""
        onTextEdited: input.edit(text)
        onEditingFinished: input.commit()
    }

    // Always takes its line, so the error does not move what is below.
    Text {
        objectName: "amountError"
        width: parent.width
        leftPadding: Theme.space.lg
        text: input.errorText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.captionFont
        color: Theme.text
    }
}
