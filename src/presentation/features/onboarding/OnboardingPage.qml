import QtQuick
import QtQuick.Layouts
import Nubo

// "/onboarding": five cards that introduce Nubo and ask for the name, the rhythm
// and the extras. Nothing is saved before the last button; then the timer starts
// and the page goes to "/".
Rectangle {
    id: page

    readonly property alias model: vm
    // The location the page was built for (the shell says).
    property string location

    color: Theme.surface

    OnboardingViewModel {
        id: vm
    }

    Flickable {
        id: cardArea
        objectName: "cardArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        anchors.topMargin: Theme.space.x4
        anchors.bottomMargin: Theme.space.lg
        contentWidth: width
        contentHeight: Math.max(height, cardLoader.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // The step's card, centred in the space above the bar.
        Loader {
            id: cardLoader
            objectName: "card"
            x: Theme.space.x5
            y: Math.max(0, (cardArea.height - height) / 2)
            width: cardArea.width - 2 * Theme.space.x5
            sourceComponent: [meet, nameCard, rhythm, extras, allSet][vm.step]
            onLoaded: cardArea.contentY = 0
        }
    }

    RowLayout {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.space.x5
        anchors.rightMargin: Theme.space.x5
        anchors.bottomMargin: Theme.space.x4
        spacing: Theme.space.md

        SegmentDots {
            id: dots
            objectName: "dots"
            count: vm.stepCount
            current: vm.step
        }
        Item {
            Layout.fillWidth: true
        }
        OutlinedButton {
            id: backButton
            objectName: "backButton"
            visible: vm.backVisible
            text: "Back"
            onClicked: vm.back()
        }
        FilledButton {
            objectName: "primaryButton"
            Layout.maximumWidth: bar.width - dots.width - (backButton.visible ? backButton.width : 0)
                                 - 4 * bar.spacing
            text: vm.primaryText
            enabled: vm.primaryEnabled
            onClicked: vm.primary()
        }
    }

    Component {
        id: meet
        OnboardingMeet { model: vm }
    }
    Component {
        id: nameCard
        OnboardingName { model: vm }
    }
    Component {
        id: rhythm
        OnboardingRhythm { model: vm }
    }
    Component {
        id: extras
        OnboardingExtras { model: vm }
    }
    Component {
        id: allSet
        OnboardingCard { model: vm }
    }
}
