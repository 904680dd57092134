// Texas Hold'em Bonus.
import QtQuick
import Quenby

SpotTable {
    title: "Texas Hold'em Bonus"
    motto: "Ante pays on a straight or better"
    winArea: Qt.rect(1420, 416, 360, 66)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow { id: dealerCards; at: Qt.point(960, 226); count: 2 }
    CardRow { id: boardCards; at: Qt.point(960, 450); count: 5; outlined: true }
    CardRow { id: userCards; at: Qt.point(960, 680); count: 2 }

    HandRankLabel { id: dealerHand; x: 1130; y: 198; z: 4; slideX: -40; slideY: 0 }
    HandRankLabel { id: userHand; x: 840; y: 794; z: 4 }

    BetSpot { id: bonusSpot; at: Qt.point(442, 636); text: "Bonus"; side: true }
    BetSpot { id: sixCardSpot; at: Qt.point(584, 680); text: "Six Card"; side: true }
    BetSpot { id: c5Spot; at: Qt.point(728, 706); text: "C5"; side: true }

    BetSpot { id: anteSpot; at: Qt.point(1192, 706); text: "Ante" }
    BetSpot { id: flopSpot; at: Qt.point(1376, 682); text: "Flop"; width: 196 }
    BetSpot { id: turnSpot; at: Qt.point(1556, 644); text: "Turn" }
    BetSpot { id: riverSpot; at: Qt.point(1696, 596); text: "River" }
}
