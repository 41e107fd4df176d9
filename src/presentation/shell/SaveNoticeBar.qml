// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Layouts
import Nubo

// A line over the bottom of any page saying what cannot be saved; the close
// button hides it until a new problem comes up.
Rectangle {
    id: bar

    property SaveNotice notice: SaveNotice {}

    objectName: "saveNotice"
    visible: notice.text.length > 0
    implicitHeight: row.implicitHeight + 2 * Theme.space.sm
    radius: Theme.radius.md
    color: Theme.surfaceMuted
    border.width: Theme.control.border
    border.color: Theme.error

    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.space.md
        anchors.rightMargin: Theme.space.xs
        anchors.topMargin: Theme.space.sm
        anchors.bottomMargin: Theme.space.sm
        spacing: Theme.space.sm

        Text {
            objectName: "saveNoticeText"
            Layout.fillWidth: true
            text: bar.notice.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.captionFont
            color: Theme.text
        }

        IconButton {
            objectName: "saveNoticeDismiss"
            Layout.alignment: Qt.AlignTop
            glyph: "close"
            toolTipText: qsTr("Dismiss")
            Accessible.name: qsTr("Dismiss")
            onClicked: bar.notice.dismiss()
        }
    }
}
