// A hold'em table against the dealer, for DealerPokerScene and HoldemCardController: the cards, the
// names of both hands and the jackpot. A table adds its BetSpots.
import QtQuick
import Quenby

SpotTable {
    id: table

    property int boardCount: 5
    property bool hasBoard: true
    property bool hasJackpot: true
    property point dealerHandAt: Qt.point(1130, 198)

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent; visible: table.hasJackpot }

    CardRow { id: dealerCards; at: Qt.point(960, 226); count: 2 }
    CardRow { id: boardCards; at: Qt.point(960, 450); count: table.boardCount; outlined: table.hasBoard }
    CardRow { id: userCards; at: Qt.point(960, 680); count: 2 }

    HandRankLabel {
        id: dealerHand
        x: table.dealerHandAt.x
        y: table.dealerHandAt.y
        z: 4
        slideX: -40
        slideY: 0
    }
    HandRankLabel { id: userHand; x: 840; y: 794; z: 4 }
}
