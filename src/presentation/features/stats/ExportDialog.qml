// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Nubo

// "Export…" from the statistics window: the format, where the files go, and the
// outcome, over a dimmed window. Escape or Cancel closes it; the export itself
// is the view model's.
FocusScope {
    id: dialog

    readonly property alias model: vm
    signal closed()

    function open() {
        vm.reset()
        visible = true
        formatChoice.forceActiveFocus()
    }
    function close() {
        visible = false
        dialog.closed()
    }

    // Tab and Shift+Tab go round the card's controls, never to the page behind:
    // focus that leaves the card comes back at its other end.
    function inCard(item) {
        for (let p = item; p; p = p.parent) {
            if (p === card)
                return true
        }
        return false
    }
    function edge(from, forward) {
        let item = from
        for (let i = 0; i < 200 && item && !dialog.inCard(item); ++i)
            item = item.nextItemInFocusChain(forward)
        return item && dialog.inCard(item) ? item : null
    }
    property Item lastInCard: null
    Connections {
        target: dialog.Window.window
        enabled: dialog.visible
        function onActiveFocusItemChanged() {
            const item = dialog.Window.activeFocusItem
            if (!item || dialog.inCard(item)) {
                dialog.lastInCard = item
                return
            }
            const first = dialog.edge(item, true)
            const last = dialog.edge(item, false)
            // Shift+Tab from the first control goes to the last; Tab from the last to the first.
            const target = dialog.lastInCard === first ? last : first
            if (target)
                target.forceActiveFocus(target === first ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        }
    }

    visible: false
    Keys.onEscapePressed: dialog.close()

    HistoryExportViewModel {
        id: vm
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        id: card
        objectName: "exportCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.space.x3, Theme.layout.dialogWidth)
        height: column.implicitHeight + 2 * Theme.space.x3
        radius: Theme.radius.xl
        color: Theme.surface
        border.width: Theme.control.border
        border.color: Theme.outline
        Accessible.role: Accessible.Dialog
        Accessible.name: titleText.text

        Column {
            id: column
            x: Theme.space.x3
            y: Theme.space.x3
            width: card.width - 2 * Theme.space.x3
            spacing: Theme.space.lg

            Text {
                id: titleText
                width: parent.width
                text: qsTr("Export history")
                textFormat: Text.PlainText
                font: Theme.titleFont
                color: Theme.text
            }
            Text {
                width: parent.width
                text: qsTr("Every break, day and drink Nubo has kept, to open in a spreadsheet or keep elsewhere.")
                textFormat: Text.PlainText
                font: Theme.bodyFont
                color: Theme.textMuted
                wrapMode: Text.WordWrap
            }

            SegmentedButton {
                id: formatChoice
                objectName: "exportFormat"
                model: vm.screen.formats
                currentIndex: vm.formatIndex
                onActivated: index => vm.formatIndex = index
                Accessible.name: qsTr("Format")
            }
            Text {
                width: parent.width
                text: vm.screen.formatNote
                textFormat: Text.PlainText
                font: Theme.captionFont
                color: Theme.textMuted
                wrapMode: Text.WordWrap
            }

            Item {
                width: parent.width
                height: Math.max(placeColumn.implicitHeight, chooseButton.implicitHeight)

                Column {
                    id: placeColumn
                    anchors.left: parent.left
                    anchors.right: chooseButton.left
                    anchors.rightMargin: Theme.space.lg
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space.xxs

                    Text {
                        width: parent.width
                        text: vm.formatIndex === 0 ? qsTr("Folder") : qsTr("File")
                        textFormat: Text.PlainText
                        font: Theme.captionFont
                        color: Theme.textMuted
                    }
                    Text {
                        objectName: "exportDestination"
                        width: parent.width
                        text: vm.screen.destinationLabel
                        textFormat: Text.PlainText
                        font: Theme.bodyBoldFont
                        color: Theme.text
                        elide: Text.ElideMiddle

                        // A long path shows whole under the pointer.
                        HoverHandler {
                            id: destinationHover
                        }
                        HoverToolTip {
                            text: parent.text
                            visible: parent.truncated && destinationHover.hovered
                        }
                    }
                }
                OutlinedButton {
                    id: chooseButton
                    objectName: "exportChoose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Choose…")
                    Accessible.name: vm.formatIndex === 0 ? qsTr("Choose the folder") : qsTr("Choose the file")
                    onClicked: vm.choose()
                }
            }

            Text {
                objectName: "exportStatus"
                width: parent.width
                visible: vm.screen.status.length > 0
                text: vm.screen.status
                textFormat: Text.PlainText
                font: Theme.bodyFont
                color: vm.screen.failed ? Theme.error : Theme.text
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.space.md

                TextButton {
                    objectName: "exportCancel"
                    text: vm.screen.done ? qsTr("Close") : qsTr("Cancel")
                    Accessible.name: text
                    onClicked: dialog.close()
                }
                FilledButton {
                    objectName: "exportButton"
                    visible: !vm.screen.done
                    text: vm.screen.exportLabel
                    Accessible.name: text
                    onClicked: vm.exportNow()
                }
            }
        }
    }
}
