// Casino War: the dealer's card above the lettering and the player's below it, each with the place
// of its war card beside it, and the Tie, ante and war spots along the rail.
import QtQuick
import Quenby

SpotTable {
    id: table

    felt: "red"
    title: "Casino War"
    motto: "Tie pays 10 to 1 · Go to war on equal cards"
    letteringY: 340
    // The dealer's chips come from above the top edge, so that on their way to the felt on the
    // right they pass above the dealer's cards; the shoe and the tray stand lower, out of their way.
    dealerChipsY: -70
    shoeAt: Qt.point(1790, 540)
    discardAt: Qt.point(1610, 540)
    winArea: Qt.rect(1130, 640, 300, 100)

    CardRow { id: dealerCards; at: Qt.point(960, 190); count: 2; pitch: 250; cardScale: 0.85; outlined: true }
    CardRow { id: userCards; at: Qt.point(960, 530); count: 2; pitch: 250; outlined: true }

    // Left of the player's card, so that the felt on the right stays open for a Tie bet's win.
    HandRankLabel { id: outcomeLine; x: 590 - width / 2; y: 510; z: 4; slideX: -40; slideY: 0 }

    // A won Tie bet stands as ten stacks of its stake in two rows, on the open felt at the top on
    // the right, clear of the cards and the lettering.
    BonusSpot {
        id: tieSpot; at: Qt.point(600, 720); text: "Tie"; side: true
        winFelt: Qt.rect(1400, 105, 480, 226); winChipScale: 1
        // Two rows of five, a full stack's height apart about the felt's middle: the lower first,
        // so that a stack flying in passes over none yet laid.
        winRows: 2; winRowStep: -118; winDy: winFelt.y + winFelt.height / 2 + 59 - at.y
    }
    BetSpot { id: anteSpot; at: Qt.point(900, 740); text: "Ante" }
    BetSpot { id: warSpot; at: Qt.point(1060, 740); text: "War" }
    // Where a surrendered half stops on its way to the dealer.
    Item { id: splitChips; x: 1230; y: 690 }
}
