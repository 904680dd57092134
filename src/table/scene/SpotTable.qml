// A table with bet spots, for SpotTableScene: the frame with its cards, chips, buttons and texts.
// A table adds its BetSpots, CardRows and labels, which lie under the cards unless given a `z`.
import QtQuick
import Quenby

TableFrame {
    id: table

    property alias shoeAt: cardLayer.shoeAt
    property alias discardAt: cardLayer.discardAt
    property alias showsShoe: cardLayer.showsShoe
    property alias winArea: chipLayer.winArea
    property alias dealerChipsY: chipLayer.dealerY
    property alias hintJump: actionBar.hintJump
    // Whether any button is offered: the player is to act.
    readonly property bool offersChoices: actionBar.choices.length > 0

    actions: [
        ActionBar { id: actionBar; room: table.actionRoom },
        SideBetTexts {
            id: sideBetTexts
            x: table.width / 2 - parent.x
        }
    ]

    Trail {
        id: trail
        z: 1
        visible: false
    }
    CardLayer {
        id: cardLayer
        z: 2
    }
    ChipLayer {
        id: chipLayer
        z: 3
    }
}
