// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Step 1: the name, typed at once; Enter continues once a name is there.
OnboardingCard {
    id: card

    OutlinedTextField {
        id: field
        objectName: "nameField"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.space.x6 * 7 + Theme.space.x4)
        placeholderText: qsTr("Your name")
        capitalizeWords: true
        Component.onCompleted: {
            text = card.model.screen.name
            forceActiveFocus()
        }
        onTextEdited: {
            card.model.nameChanged(text)
            // Longer names are cut where the answer is.
            if (card.model.screen.name !== text)
                text = card.model.screen.name
        }
        onAccepted: card.model.nameEntered()
    }
}
