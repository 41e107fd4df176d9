// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A 150 × 150 ring: faint track, accent arc for the progress, the child centred.
Item {
    id: ring

    property real progress: 0
    default property alias content: centre.data

    // Read as a progress bar; the page names it with the time left. The value
    // interface reads value, from and to.
    readonly property real value: progress
    readonly property real from: 0
    readonly property real to: 1
    Accessible.role: Accessible.ProgressBar

    implicitWidth: Theme.character.tile
    implicitHeight: Theme.character.tile

    RingPainter {
        objectName: "ringPainter"
        anchors.fill: parent
        progress: ring.progress
        color: Theme.accent
        trackColor: Theme.ringTrack
    }

    Item {
        id: centre
        anchors.fill: parent
    }
}
