// Three Card Hold'em.
import QtQuick
import Quenby

HoldemTable {
    title: "Three Card Holdem"
    motto: "Dealer qualifies with a pair of fours"
    boardCount: 3
    winArea: Qt.rect(440, 400, 220, 130)

    MessageLabel { id: qualifiedText; x: 1290; y: 418; z: 4 }

    BetSpot { id: pairSpot; at: Qt.point(690, 700); text: "Pair"; side: true }

    BetSpot { id: anteSpot; at: Qt.point(1230, 700); text: "Ante" }
    BetSpot { id: flopSpot; at: Qt.point(1400, 672); text: "Flop" }
    BetSpot { id: riverSpot; at: Qt.point(1566, 628); text: "River" }
}
