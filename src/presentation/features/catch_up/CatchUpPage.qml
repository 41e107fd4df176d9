import QtQuick
import Nubo

// "/catch-up": the break held back during a call starts shortly; stretch now or,
// in easy mode, later.
CharacterCard {
    id: page

    readonly property alias model: vm

    sprite: "beckon"
    title: vm.title
    body: vm.startingText
    primaryText: vm.stretchText
    secondaryText: vm.laterText
    secondaryVisible: vm.canLater

    onPrimaryClicked: vm.stretchNow()
    onSecondaryClicked: vm.later()
    onCloseRequested: vm.close()

    CatchUpViewModel {
        id: vm
    }
}
