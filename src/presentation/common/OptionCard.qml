// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Nubo

// A choice shown as a card: title, description and an optional badge, below the
// description or beside the title. Selected it is filled and bordered in the
// accent with on-accent texts; the colours move over 200 ms.
T.RadioButton {
    id: card

    property string title
    property string description
    property bool selected: false
    property string badge
    property bool badgeBelow: true

    readonly property color ink: selected ? Theme.onAccent : Theme.text

    implicitWidth: Math.max(titleRow.implicitWidth, Theme.control.height * 4) + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.space.xxl
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // A radio button to a screen reader, checked while selected. The selection is
    // the owner's: a click that checks it hands it back to `selected`.
    autoExclusive: false
    checked: card.selected
    onToggled: card.checked = Qt.binding(() => card.selected)
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.description: description
    // Pressed or toggled through the accessibility interface as by Space.
    Accessible.onPressAction: if (card.enabled) card.clicked()
    Accessible.onToggleAction: if (card.enabled) card.clicked()

    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()

    component Badge: Rectangle {
        property color ink
        property string label
        implicitWidth: badgeText.implicitWidth + 2 * Theme.space.md
        implicitHeight: badgeText.implicitHeight + 2 * Theme.space.xxs
        radius: height / 2
        color: "transparent"
        border.width: Theme.control.border
        border.color: ink
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: parent.label
            textFormat: Text.PlainText
            font.family: Theme.captionFont.family
            font.pixelSize: Theme.fontSize.caption
            font.bold: true
            color: parent.ink
        }
    }

    contentItem: Column {
        spacing: Theme.space.xs

        Row {
            id: titleRow
            spacing: Theme.space.md
            // Beside the title only while both fit the card; a longer language puts it below.
            readonly property bool badgeFits: titleText.implicitWidth + spacing + besideBadge.implicitWidth
                                              <= card.availableWidth
            Text {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                text: card.title
                textFormat: Text.PlainText
                font: Theme.titleFont
                color: card.ink
                Behavior on color { ColorAnimation { duration: Theme.duration.normal } }
            }
            Badge {
                id: besideBadge
                anchors.verticalCenter: parent.verticalCenter
                visible: card.badge.length > 0 && !card.badgeBelow && titleRow.badgeFits
                ink: card.ink
                label: card.badge
            }
        }
        Text {
            width: parent.width
            text: card.description
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.bodyFont
            color: card.ink
            Behavior on color { ColorAnimation { duration: Theme.duration.normal } }
        }
        Item {
            visible: card.badge.length > 0 && (card.badgeBelow || !titleRow.badgeFits)
            width: parent.width
            height: belowBadge.implicitHeight + Theme.space.sm
            Badge {
                id: belowBadge
                anchors.bottom: parent.bottom
                ink: card.ink
                label: card.badge
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius.lg
        color: card.selected ? Theme.accent : card.hovered ? Theme.surfaceMuted : Theme.surface
        border.width: card.visualFocus ? Theme.control.focusRing : Theme.control.border
        border.color: card.visualFocus ? Theme.text : card.selected ? Theme.accent : Theme.outline
        Behavior on color { ColorAnimation { duration: Theme.duration.normal } }
        Behavior on border.color { ColorAnimation { duration: Theme.duration.normal } }
    }
}
