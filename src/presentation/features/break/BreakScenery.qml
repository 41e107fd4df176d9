// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// Two clouds near the top corners and the ground along the bottom.
Item {
    id: scenery

    // The lower edge of the top-left cloud, which the exercise keeps clear of.
    readonly property real leftCloudBottom: leftCloud.y + leftCloud.height

    component Cloud: Item {
        id: cloud
        property real cloudWidth: Theme.layout.cloud
        width: cloudWidth
        height: 2 * 0.9 * cloudWidth / 5
        Rectangle {
            x: cloud.cloudWidth / 5
            width: 3 * cloud.cloudWidth / 5
            height: 0.9 * cloud.cloudWidth / 5
            color: Theme.surfaceMuted
        }
        Rectangle {
            y: 0.9 * cloud.cloudWidth / 5
            width: cloud.cloudWidth
            height: 0.9 * cloud.cloudWidth / 5
            color: Theme.surfaceMuted
        }
    }

    // Alignment (ax, ay) in -1..1 places a child the way a centred grid would.
    function alignX(ax, w) { return (scenery.width - w) / 2 * (1 + ax) }
    function alignY(ay, h) { return (scenery.height - h) / 2 * (1 + ay) }

    Cloud {
        id: leftCloud
        objectName: "leftCloud"
        cloudWidth: Theme.layout.cloud
        x: scenery.alignX(-0.94, width)
        y: scenery.alignY(-0.9, height)
    }
    Cloud {
        cloudWidth: Theme.layout.cloudLarge
        x: scenery.alignX(0.94, width)
        y: scenery.alignY(-0.78, height)
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.layout.ground
        color: Theme.surfaceMuted
    }
}
