// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The full-screen break: a fresh controller for the page's lifetime, the whole
// screen mirrored to the other displays, drawn on a 1280 × 800 design canvas.
Rectangle {
    id: page

    property alias model: viewModel
    property alias mirror: mirror

    color: Theme.background

    BreakSessionViewModel {
        id: viewModel
    }

    MirroredVideoSlot {
        id: videoSlot
    }

    ScreenMirror {
        id: mirror
        objectName: "screenMirror"
        anchors.fill: parent
        mirrorSlot: videoSlot
        background: Theme.background
        ground: Theme.surfaceMuted
        groundHeight: Theme.layout.ground * canvasArea.canvasScale

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        // The design canvas: larger displays get larger content, never smaller.
        Item {
            id: canvasArea
            anchors.fill: parent
            clip: true
            readonly property real canvasScale: viewModel.scaleFor(width, height)

            Item {
                id: canvas
                objectName: "designCanvas"
                width: canvasArea.width / canvasArea.canvasScale
                height: canvasArea.height / canvasArea.canvasScale
                transform: Scale { xScale: canvasArea.canvasScale; yScale: canvasArea.canvasScale }

                BreakScenery {
                    id: scenery
                    anchors.fill: parent
                }

                Loader {
                    anchors.fill: parent
                    sourceComponent: {
                        switch (viewModel.screen.view) {
                        case BreakSessionViewModel.Active: return activeView
                        case BreakSessionViewModel.Completed: return completedView
                        case BreakSessionViewModel.Disappointed: return disappointedView
                        }
                        return null
                    }
                }
            }
        }
    }

    Component {
        id: activeView
        BreakExercise {
            model: viewModel
            mirrorSlot: videoSlot
            cloudBottom: scenery.leftCloudBottom
        }
    }
    Component {
        id: completedView
        BreakCompleted {
            model: viewModel
        }
    }
    Component {
        id: disappointedView
        Item {
            BreakDisappointed {
                anchors.centerIn: parent
                model: viewModel
            }
        }
    }
}
