import QtQuick
import Nubo

// Step 2: the focus length and how strict breaks are.
OnboardingCard {
    id: card

    Row {
        objectName: "workChoice"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space.md
        Repeater {
            model: card.model.workLabels
            PillChip {
                required property int index
                required property string modelData
                objectName: "chip" + index
                text: modelData
                selected: card.model.workIndex === index
                onClicked: card.model.chooseWork(index)
            }
        }
    }

    Text {
        width: parent.width
        topPadding: Theme.space.md
        text: "How strict should I be?"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyBoldFont
        color: Theme.text
    }

    Row {
        id: cards
        objectName: "modeCards"
        width: parent.width
        spacing: Theme.space.lg
        readonly property real cardWidth: (width - 2 * spacing) / 3
        // Side by side at the height of the tallest.
        readonly property real cardHeight: Math.max(easy.implicitHeight, medium.implicitHeight, hard.implicitHeight)

        OptionCard {
            id: easy
            objectName: "modeCard0"
            width: cards.cardWidth
            height: cards.cardHeight
            title: card.model.modeTitles[0]
            description: card.model.modeDescriptions[0]
            badge: card.model.modeBadges[0]
            selected: card.model.modeIndex === 0
            onClicked: card.model.chooseMode(0)
        }
        OptionCard {
            id: medium
            objectName: "modeCard1"
            width: cards.cardWidth
            height: cards.cardHeight
            title: card.model.modeTitles[1]
            description: card.model.modeDescriptions[1]
            badge: card.model.modeBadges[1]
            selected: card.model.modeIndex === 1
            onClicked: card.model.chooseMode(1)
        }
        OptionCard {
            id: hard
            objectName: "modeCard2"
            width: cards.cardWidth
            height: cards.cardHeight
            title: card.model.modeTitles[2]
            description: card.model.modeDescriptions[2]
            badge: card.model.modeBadges[2]
            selected: card.model.modeIndex === 2
            onClicked: card.model.chooseMode(2)
        }
    }
}
