// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The media card's content for one exercise: its frame strip, else its clip (or
// the demonstration clip), else Nubo doing the exercise's animation.
Item {
    id: media

    property string exerciseId
    property string videoAsset
    property string placeholderAnimation: "cheering"
    property MirroredVideoSlot mirrorSlot
    property real radius: Theme.radius.xxl
    // The card's colour under the strip: painted opaque on it, a frame step
    // redraws only the frame's box and nothing beneath it.
    property color backdrop: "transparent"

    ExerciseFrames {
        id: frames
        anchors.centerIn: parent
        width: Math.min(parent.width, implicitWidth)
        height: Math.min(parent.height, implicitHeight)
        fillColor: media.backdrop
        exerciseId: media.exerciseId
        visible: !showFallback
    }

    Loader {
        anchors.fill: parent
        active: frames.showFallback
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                radius: media.radius
                color: Theme.surfaceMuted
                visible: !video.playing
                PixelCharacter {
                    anchors.centerIn: parent
                    size: Theme.character.media
                    animationName: media.placeholderAnimation
                    // He shows the exercise: he moves even when motion is reduced.
                    demonstrates: true
                }
            }
            ExerciseVideo {
                id: video
                objectName: "exerciseVideo"
                anchors.fill: parent
                asset: media.videoAsset
                mirrorSlot: media.mirrorSlot
                radius: media.radius
                visible: playing
            }
        }
    }
}
