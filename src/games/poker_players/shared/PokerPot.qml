// The pot in the middle of a poker table against computer players, for Stud5PotController: its
// chips and amount, the spot that bets fly to, and where a winner's share rises from.
import QtQuick
import Quenby

Item {
    id: pot

    width: 0
    height: 0

    ChipPile { id: potChips }
    Plate {
        // Read while a choice is open over the felt, which must leave it in view.
        readonly property bool feltFigure: true

        x: -width / 2
        y: 26
        width: Math.max(150, potRow.implicitWidth + height)
        height: 48
        radius: height / 2
        visible: potMoneyText.text !== ""

        Row {
            id: potRow
            anchors.centerIn: parent
            spacing: 10

            TextLabel {
                text: "Pot"
                font.pixelSize: Theme.textNote
                font.weight: Font.DemiBold
                color: Theme.brassLight
            }
            TextLabel {
                id: potMoneyText
                font.pixelSize: Theme.textNote
                font.weight: Font.DemiBold
                color: Theme.brassLight
            }
        }
    }
    Item { id: potMoneyTrans }
    // A winner's share grows above the pot's chips, clear of their stacks at their tallest, before
    // it goes to its seat.
    Item { id: winItemPlace; y: -84 }

    Component {
        id: winItemTemplate

        Item {
            width: 0
            height: 0

            ChipPile { id: wonChips; stacks: 3; chipScale: 0.42 }
            TextLabel {
                id: winMoneyText
                x: -width / 2
                y: 22
                font.pixelSize: Theme.textNote
                font.weight: Font.Bold
                color: Theme.brassLight
            }
        }
    }
}
