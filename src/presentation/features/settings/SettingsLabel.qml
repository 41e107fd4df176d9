// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A bold label above a group of controls.
Text {
    topPadding: Theme.space.xl
    bottomPadding: Theme.space.md
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    font: Theme.bodyBoldFont
    color: Theme.text
}
