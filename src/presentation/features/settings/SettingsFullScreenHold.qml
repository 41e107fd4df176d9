// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// The full-screen hold in the smart-pausing pane: its switch, then the apps with
// a rule of their own (always or never hold), each with a way to drop it, and a
// menu of the running apps to add one from.
Column {
    id: section

    readonly property alias model: vm

    FullScreenHoldViewModel {
        id: vm
    }

    SettingRow {
        objectName: "fullScreenRow"
        width: parent.width
        title: vm.screen.title
        subtitle: vm.screen.subtitle
        isToggle: true
        checked: vm.screen.holdFullScreen
        onToggled: on => vm.setHoldFullScreen(on)
    }

    SettingsLabel { text: qsTr("Apps with their own rule") }

    Text {
        width: parent.width
        visible: vm.screen.apps.length === 0
        text: qsTr("None yet. An app you add here holds breaks while it is in front, full screen or not, or never does.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.captionFont
        color: Theme.textMuted
    }

    Repeater {
        model: vm.screen.apps

        SettingRow {
            id: appRow
            required property var modelData
            objectName: "appRule_" + modelData.name
            width: section.width
            title: modelData.name

            SegmentedButton {
                objectName: "ruleChoice"
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.control.compactHeight
                model: vm.screen.ruleLabels
                currentIndex: appRow.modelData.always ? 0 : 1
                Accessible.name: qsTr("Rule for %1").arg(appRow.modelData.name)
                onActivated: index => vm.setRule(appRow.modelData.name, index === 0)
            }
            IconButton {
                objectName: "removeRule"
                anchors.verticalCenter: parent.verticalCenter
                glyph: "close"
                toolTipText: qsTr("Remove %1").arg(appRow.modelData.name)
                Accessible.name: toolTipText
                onClicked: { toolTip.hide(); vm.removeRule(appRow.modelData.name) }
            }
        }
    }

    Item { width: 1; height: Theme.space.md }

    Row {
        spacing: Theme.space.lg

        OutlinedButton {
            id: addButton
            objectName: "addApp"
            small: true
            enabled: vm.screen.canAdd
            text: qsTr("Add an app…")
            Accessible.name: qsTr("Add an app from the open windows")
            onClicked: { vm.refreshCandidates(); appMenu.open() }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: vm.screen.error
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.error
        }
    }

    PopupMenu {
        id: appMenu
        objectName: "appMenu"
        parent: addButton
        y: addButton.height + Theme.space.xs
        // Kept inside the window: it moves up when the list would run past the bottom.
        margins: Theme.space.md

        Text {
            width: parent ? parent.width : implicitWidth
            visible: vm.screen.pickerNote.length > 0
            leftPadding: Theme.space.ml
            rightPadding: Theme.space.ml
            topPadding: Theme.space.md
            bottomPadding: Theme.space.md
            text: vm.screen.pickerNote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.captionFont
            color: Theme.textMuted
        }
        Repeater {
            model: vm.screen.candidates

            PopupMenuItem {
                required property string modelData
                text: modelData
                Accessible.name: qsTr("Always hold for %1").arg(modelData)
                onTriggered: { appMenu.close(); vm.setRule(modelData, true) }
            }
        }
    }
}
