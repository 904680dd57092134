// Texas Hold'em Bonus.
import QtQuick
import Quenby

SpotTable {
    title: "Texas Hold'em Bonus"
    motto: "Ante pays on a straight or better"
    letteringY: 215
    winArea: Qt.rect(1500, 385, 300, 90)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow { id: dealerCards; at: Qt.point(1000, 226); count: 2 }
    CardRow { id: boardCards; at: Qt.point(1000, 450); count: 5; outlined: true }
    CardRow { id: userCards; at: Qt.point(1000, 680); count: 2 }

    HandRankLabel { id: dealerHand; x: 1200; y: 198; z: 4; slideX: -40; slideY: 0 }
    HandRankLabel { id: userHand; x: 880; y: 794; z: 4 }

    BetSpot { id: bonusSpot; at: Qt.point(460, 640); text: "Bonus"; side: true }
    BetSpot { id: sixCardSpot; at: Qt.point(610, 682); text: "Six Card"; side: true }
    BetSpot { id: c5Spot; at: Qt.point(760, 706); text: "C5"; side: true }

    BetSpot { id: anteSpot; at: Qt.point(1240, 706); text: "Ante" }
    BetSpot { id: flopSpot; at: Qt.point(1420, 676); text: "Flop"; width: 196 }
    BetSpot { id: turnSpot; at: Qt.point(1596, 630); text: "Turn" }
    BetSpot { id: riverSpot; at: Qt.point(1730, 578); text: "River" }
}
