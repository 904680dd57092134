// Three Card Hold'em.
import QtQuick
import Quenby

SpotTable {
    title: "Three Card Hold'em"
    motto: "Dealer qualifies with a pair of fours"
    winArea: Qt.rect(440, 400, 220, 130)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow { id: dealerCards; at: Qt.point(960, 226); count: 2 }
    CardRow { id: boardCards; at: Qt.point(960, 450); count: 3; outlined: true }
    CardRow { id: userCards; at: Qt.point(960, 680); count: 2 }

    HandRankLabel { id: dealerHand; x: 1130; y: 198; z: 4; slideX: -40; slideY: 0 }
    HandRankLabel { id: userHand; x: 840; y: 794; z: 4 }
    MessageLabel { id: qualifiedText; x: 1290; y: 418; z: 4 }

    BetSpot { id: pairSpot; at: Qt.point(690, 700); text: "Pair"; side: true }

    BetSpot { id: anteSpot; at: Qt.point(1230, 700); text: "Ante" }
    BetSpot { id: flopSpot; at: Qt.point(1400, 672); text: "Flop" }
    BetSpot { id: riverSpot; at: Qt.point(1566, 628); text: "River" }
}
