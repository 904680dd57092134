// The human's choice of the card that the table sees, for Stud5ChooseCardController.
import QtQuick
import Quenby

Plate {
    id: panel

    width: 520
    // Short enough to end above the human's own cards, which stay in full view under it.
    height: 310
    color: Theme.panel

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        height: 44
        font.weight: Font.DemiBold
        color: Theme.brassLight
        text: "Choose the card to show"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66
        spacing: 40

        TapArea {
            id: showCard0
            width: Theme.cardWidth
            height: Theme.cardHeight
            text: "Show the first card"

            Picture { id: choiceFace0; anchors.fill: parent }
        }
        TapArea {
            id: showCard1
            width: Theme.cardWidth
            height: Theme.cardHeight
            text: "Show the second card"

            Picture { id: choiceFace1; anchors.fill: parent }
        }
    }
    Box {
        x: 30
        y: panel.height - 34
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
