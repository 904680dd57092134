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
    winArea: Qt.rect(1320, 600, 320, 110)

    CardRow { id: dealerCards; at: Qt.point(960, 190); count: 2; pitch: 250; cardScale: 0.85; outlined: true }
    CardRow { id: userCards; at: Qt.point(960, 530); count: 2; pitch: 250; outlined: true }

    HandRankLabel { id: outcomeLine; x: 1230; y: 510; z: 4; slideX: -40; slideY: 0 }

    // A won Tie bet stands as a row of ten stacks of its stake, on the open felt between the pay
    // table and the player's card.
    BonusSpot {
        id: tieSpot; at: Qt.point(600, 720); text: "Tie"; side: true
        winFelt: Qt.rect(380, 580, 360, 60); winChipScale: 0.4
    }
    BetSpot { id: anteSpot; at: Qt.point(900, 740); text: "Ante" }
    BetSpot { id: warSpot; at: Qt.point(1060, 740); text: "War" }
    // Where a surrendered half stops on its way to the dealer.
    Item { id: splitChips; x: 1230; y: 690 }
}
