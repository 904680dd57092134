// Three Card Hold'em.
import QtQuick
import Quenby

HoldemTable {
    title: "Three Card Holdem"
    motto: "Dealer qualifies with a pair of fours"
    boardCount: 3
    winArea: Qt.rect(440, 400, 220, 130)

    MessageLabel { id: qualifiedText; x: 1290; y: 418; z: 4 }

    // The pair's winnings stand as up to thirty stacks of the bet, in rows on the open felt above
    // it, between the pay table and the player's cards.
    BonusSpot {
        id: pairSpot; at: Qt.point(690, 700); text: "Pair"; side: true
        winFelt: Qt.rect(415, 390, 240, 40); winChipScale: 0.45; winRows: 5; winRowStep: 28
    }

    BetSpot { id: anteSpot; at: Qt.point(1230, 700); text: "Ante" }
    BetSpot { id: flopSpot; at: Qt.point(1400, 672); text: "Flop" }
    BetSpot { id: riverSpot; at: Qt.point(1566, 628); text: "River" }
}
