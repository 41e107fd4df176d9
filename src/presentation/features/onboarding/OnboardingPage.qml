// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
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

        // On a short window (a small display, or scaled up) a card scrolls; the bar
        // stays in sight while it does, so nothing below the fold goes unnoticed.
        readonly property bool overflows: cardLoader.height > height + 0.5

        T.ScrollBar.vertical: T.ScrollBar {
            id: scrollBar
            objectName: "cardScrollBar"
            policy: cardArea.overflows ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
            padding: Theme.space.xxs
            // A template has no size of its own: without one the bar is never drawn.
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            contentItem: Rectangle {
                implicitWidth: Theme.space.sm
                radius: width / 2
                color: Theme.outline
            }
        }

        // The step's card, centred in the space above the bar.
        Loader {
            id: cardLoader
            objectName: "card"
            x: Theme.space.x5
            y: Math.max(0, (cardArea.height - height) / 2)
            width: cardArea.width - 2 * Theme.space.x5
            sourceComponent: [meet, nameCard, rhythm, extras, allSet][vm.screen.step]
            onLoaded: cardArea.contentY = 0
        }
    }

    // More below: the card fades out over the bar's edge until the end is reached.
    Rectangle {
        objectName: "moreBelow"
        anchors.left: cardArea.left
        anchors.right: cardArea.right
        anchors.bottom: cardArea.bottom
        height: Theme.space.x4
        visible: cardArea.overflows && !cardArea.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.surface }
        }
    }

    // Keeps the control that has keyboard focus in view.
    function reveal(item) {
        let inside = false
        for (let p = item; p; p = p.parent) {
            if (p === cardArea.contentItem) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const top = item.mapToItem(cardArea.contentItem, 0, 0).y
        const margin = Theme.space.xxl
        if (top - margin < cardArea.contentY)
            cardArea.contentY = Math.max(0, top - margin)
        else if (top + item.height + margin > cardArea.contentY + cardArea.height)
            cardArea.contentY = Math.min(cardArea.contentHeight - cardArea.height,
                                         top + item.height + margin - cardArea.height)
    }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.window ? page.Window.window.activeFocusItem : null
            if (item)
                page.reveal(item)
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
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Step %1 of %2").arg(vm.screen.step + 1).arg(vm.screen.stepCount)
            count: vm.screen.stepCount
            current: vm.screen.step
        }
        Item {
            Layout.fillWidth: true
        }
        OutlinedButton {
            id: backButton
            objectName: "backButton"
            visible: vm.screen.backVisible
            text: qsTr("Back")
            onClicked: vm.back()
        }
        FilledButton {
            objectName: "primaryButton"
            Layout.maximumWidth: bar.width - dots.width - (backButton.visible ? backButton.width : 0)
                                 - 4 * bar.spacing
            text: vm.screen.primaryText
            enabled: vm.screen.primaryEnabled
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
