// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// A rounded pill with a bold label, the one pill of the app. Interactive (the
// default), a choice: selected, filled and outlined in the accent with dark
// text; otherwise the surface with the outline and the ink. Not interactive, a
// label in a muted pill (the timer's break mode) that takes no focus or clicks.
T.RadioButton {
    id: chip

    property bool selected: false
    property bool interactive: true

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: interactive ? Math.max(Theme.control.compactHeight + Theme.space.xs,
                                           implicitContentHeight + topPadding + bottomPadding)
                                : implicitContentHeight + Theme.space.ml
    leftPadding: interactive ? Theme.space.xxl : Theme.space.lg
    rightPadding: leftPadding
    font: interactive ? Theme.buttonSmallFont
                      : Qt.font({ family: Theme.captionFont.family, pixelSize: Theme.fontSize.caption,
                                  weight: Font.Bold })
    enabled: interactive
    hoverEnabled: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    // A radio button to a screen reader, checked while selected. The selection is
    // the owner's: a click that checks it hands it back to `selected`.
    autoExclusive: false
    checked: chip.selected
    onToggled: chip.checked = Qt.binding(() => chip.selected)
    Accessible.role: interactive ? Accessible.RadioButton : Accessible.StaticText
    Accessible.name: chip.text
    // Pressed or toggled through the accessibility interface as by Space.
    Accessible.onPressAction: if (chip.enabled) chip.clicked()
    Accessible.onToggleAction: if (chip.enabled) chip.clicked()

    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    contentItem: Text {
        text: chip.text
        textFormat: Text.PlainText
        font: chip.font
        color: chip.selected ? Theme.onAccent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { ColorAnimation { duration: Theme.duration.quick } }
    }
    background: Rectangle {
        radius: height / 2
        color: !chip.interactive ? Theme.surfaceMuted
             : chip.selected ? Theme.accent : chip.down || chip.hovered ? Theme.surfaceMuted : Theme.surface
        border.width: !chip.interactive ? 0 : chip.visualFocus ? Theme.control.focusRing : Theme.control.border
        border.color: chip.visualFocus ? Theme.text : chip.selected ? Theme.accent : Theme.outline
        Behavior on color { ColorAnimation { duration: Theme.duration.quick } }
    }
}
