import QtQuick
import Nubo

// A 150 × 150 ring: faint track, accent arc for the progress, the child centred.
Item {
    id: ring

    property real progress: 0
    default property alias content: centre.data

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
