// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// "/catch-up": the break held back during a call starts shortly; stretch now or,
// in easy mode, later.
CharacterCard {
    id: page

    readonly property alias model: vm

    sprite: "beckon"
    title: vm.screen.title
    body: vm.screen.startingText
    primaryText: vm.screen.stretchText
    secondaryText: vm.screen.laterText
    secondaryVisible: vm.screen.canLater

    onPrimaryClicked: vm.stretchNow()
    onSecondaryClicked: vm.later()
    onCloseRequested: vm.close()

    CatchUpViewModel {
        id: vm
    }
}
