// The human's choice of the card that the table sees, for Stud5ChooseCardController.
import QtQuick
import Quenby

Plate {
    id: panel

    // Open over the felt for a moment of the hand: the lab keeps it off the pot's amount.
    readonly property bool handPanel: true

    // Its cards as large as the human's own.
    readonly property real cardScale: 0.8

    width: 520
    // Short enough to stand between the pot's amount and the human's own cards, both of which stay
    // in full view.
    height: 254
    color: Theme.panel

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        height: 44
        font.weight: Font.DemiBold
        color: Theme.brassLight
        text: "Choose the card to show"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        spacing: 40

        TapArea {
            id: showCard0
            width: Theme.cardWidth * panel.cardScale
            height: Theme.cardHeight * panel.cardScale
            text: "Show the first card"

            Picture { id: choiceFace0; anchors.fill: parent }
        }
        TapArea {
            id: showCard1
            width: Theme.cardWidth * panel.cardScale
            height: Theme.cardHeight * panel.cardScale
            text: "Show the second card"

            Picture { id: choiceFace1; anchors.fill: parent }
        }
    }
    Box {
        x: 30
        y: panel.height - 28
        width: panel.width - 60
        height: 12
        radius: 6
        color: Theme.control

        Box {
            id: choiceTime
            width: 460
            height: 12
            radius: 6
            color: Theme.brass
        }
    }
}
