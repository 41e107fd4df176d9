// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// A bold title with a muted smaller subtitle below it and a control at the right
// end; a divider below unless showDivider is false. With isToggle the control is
// a switch on `checked` that reports `toggled(on)` and then shows the bound
// value again, so a refused change springs back.
Item {
    id: row

    property string title
    property string subtitle
    property bool showDivider: true
    property bool isToggle: false
    property bool checked: false
    property bool toggleEnabled: true
    // Small bold text before the switch ("30s").
    property string detail
    // Any other control, placed at the right end.
    default property alias trailing: trailingRow.data
    signal toggled(bool on)

    implicitWidth: texts.implicitWidth + trailingRow.implicitWidth + Theme.space.xxl
    implicitHeight: Math.max(texts.implicitHeight, trailingRow.implicitHeight) + 2 * Theme.space.lg
                    + (showDivider ? divider.height : 0)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.space.xxl
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: row.showDivider ? -divider.height / 2 : 0
        spacing: Theme.space.xxs

        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.bodyBoldFont
            color: Theme.text
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: row.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.captionFont
            color: Theme.textMuted
        }
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        spacing: Theme.space.ml

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.detail.length > 0
            text: row.detail
            textFormat: Text.PlainText
            font.family: Theme.captionFont.family
            font.pixelSize: Theme.fontSize.caption
            font.bold: true
            color: Theme.textMuted
        }
        ToggleSwitch {
            id: toggle
            objectName: "toggle"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.isToggle
            checked: row.checked
            enabled: row.toggleEnabled
            Accessible.name: row.title
            Accessible.description: row.subtitle
            onToggled: {
                const on = checked
                checked = Qt.binding(function() { return row.checked })
                row.toggled(on)
            }
        }
    }

    Rectangle {
        id: divider
        visible: row.showDivider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.control.border
        color: Theme.outline
    }
}
