// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// One figure of the stats strip: the value over its label, both shrinking to fit.
Item {
    id: item

    property string value
    property string label
    property string icon

    implicitHeight: valueRow.height + labelText.height
    // One line for a screen reader, "Breaks today: 3", not two loose texts.
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: %2").arg(item.label).arg(item.value)

    Row {
        id: valueRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space.xxs
        LineIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: item.icon.length > 0
            glyph: item.icon
            iconSize: Theme.control.smallIcon
            ink: Theme.text
        }
        Text {
            objectName: "stripValue"
            Accessible.ignored: true
            width: Math.min(implicitWidth, item.width - (item.icon.length > 0 ? Theme.control.smallIcon + valueRow.spacing : 0))
            height: Theme.control.largeIcon
            text: item.value
            textFormat: Text.PlainText
            font: Theme.titleFont
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSize.fitMinimum
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
        }
    }
    Text {
        id: labelText
        objectName: "stripLabel"
        Accessible.ignored: true
        anchors.top: valueRow.bottom
        width: item.width
        text: item.label
        textFormat: Text.PlainText
        font: Theme.captionFont
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSize.fitMinimum
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
}
