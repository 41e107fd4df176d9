// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every styled control once, in both states where they have two (nubo_preview controls).
import QtQuick
import Nubo

Window {
    width: 560
    height: 620
    color: Theme.surface
    Column {
        x: 16
        y: 16
        spacing: 12
        Row {
            spacing: 8
            FilledButton { text: "Start" }
            OutlinedButton { text: "Skip" }
            OutlinedButton { text: "Small"; small: true }
            TextButton { text: "Later" }
        }
        Row {
            spacing: 16
            ToggleSwitch { checked: true }
            ToggleSwitch { checked: false }
            FilledButton { text: "Disabled"; enabled: false }
        }
        Row {
            spacing: 8
            OutlinedButton { text: "Skip"; enabled: false }
            TextButton { text: "Later"; enabled: false }
            ToggleSwitch { checked: true; enabled: false }
        }
        ValueSlider { width: 300; from: 0; to: 100; value: 40 }
        SegmentedButton { model: ["Easy", "Medium", "Hard"]; currentIndex: 1 }
        SegmentedButton { model: ["Easy", "Medium", "Hard"]; currentIndex: 1; enabled: false }
        OutlinedTextField { width: 300; label: "Your name"; text: "Ada" }
        OutlinedTextField { width: 300; label: "Your name" }
        Row {
            spacing: 12
            AmountField { amount: 250 }
            AmountField { amount: 30; Component.onCompleted: field.textEdited() }
        }
        Row {
            spacing: 8
            IconButton { glyph: "back" }
            IconButton { glyph: "close" }
            Repeater {
                model: ["gear", "dots", "info", "share", "power", "flame", "coffee", "plate", "sun", "clock"]
                LineIcon { required property string modelData; glyph: modelData }
            }
            Text { text: "Caption, muted"; font: Theme.captionFont; color: Theme.textMuted }
            Text { text: "Title"; font: Theme.titleFont; color: Theme.text }
        }
    }
}
