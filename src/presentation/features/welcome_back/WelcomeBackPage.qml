// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// "/welcome-back": back from an absence that counted as a break; start focusing
// again or leave the timer stopped.
CharacterCard {
    id: page

    readonly property alias model: vm

    sprite: "wave"
    title: vm.screen.greeting
    body: vm.screen.awayLine
    primaryText: vm.screen.startText
    secondaryText: vm.screen.notNowText

    onPrimaryClicked: vm.startFocus()
    onSecondaryClicked: vm.notNow()
    onCloseRequested: vm.close()

    WelcomeBackViewModel {
        id: vm
    }
}
