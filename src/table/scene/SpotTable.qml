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
    // Where on the felt the side bets' words stand while a hand's banner stands, their row centred
    // on it; by default just above the banner.
    property real wordsOverBannerY: NaN
    property real wordsOverBannerScale: 1

    actions: [
        ActionBar { id: actionBar; room: table.actionRoom },
        SideBetTexts {
            id: sideBetTexts
            x: table.width / 2 - parent.x
            liftToY: table.stageY + table.wordsOverBannerY
            liftScale: table.wordsOverBannerScale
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
