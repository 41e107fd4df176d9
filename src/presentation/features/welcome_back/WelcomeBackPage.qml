import QtQuick
import Nubo

// "/welcome-back": back from an absence that counted as a break; start focusing
// again or leave the timer stopped.
CharacterCard {
    id: page

    readonly property alias model: vm

    sprite: "wave"
    title: vm.greeting
    body: vm.awayLine
    primaryText: vm.startText
    secondaryText: vm.notNowText

    onPrimaryClicked: vm.startFocus()
    onSecondaryClicked: vm.notNow()
    onCloseRequested: vm.close()

    WelcomeBackViewModel {
        id: vm
    }
}
