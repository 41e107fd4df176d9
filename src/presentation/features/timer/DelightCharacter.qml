// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The character in the timer ring: the timer state's animation, now and then a
// short moment while the user works.
Item {
    id: character

    property bool working: false
    property string stateAnimation: "idle"
    property int size: Theme.character.ring
    property int lookIntervalMs: 10000
    readonly property string animationName: looks.animationName

    implicitWidth: size
    implicitHeight: size

    DelightLooks {
        id: looks
        working: character.working
        stateAnimation: character.stateAnimation
        lookIntervalMs: character.lookIntervalMs
    }

    PixelCharacter {
        anchors.centerIn: parent
        size: character.size
        animationName: looks.animationName
    }
}
