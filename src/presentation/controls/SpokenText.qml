// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A changing text as a screen reader should hear it: `text` follows `source` at
// most once per Theme.duration.spokenRefresh, so a countdown's name does not
// change with every second.
Item {
    id: spoken

    property string source
    property string text

    visible: false
    Component.onCompleted: text = source
    onSourceChanged: {
        if (!refresh.running) {
            text = source
            refresh.start()
        }
    }

    Timer {
        id: refresh
        interval: Theme.duration.spokenRefresh
        onTriggered: {
            if (spoken.text !== spoken.source) {
                spoken.text = spoken.source
                refresh.start()
            }
        }
    }
}
