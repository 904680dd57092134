// A hold'em table against the dealer, for DealerPokerScene and HoldemCardController: the cards, the
// names of both hands and the jackpot. A table adds its BetSpots.
import QtQuick
import Quenby

SpotTable {
    id: table

    property int boardCount: 5
    // Each side's hole cards; a table that deals no board may deal three.
    property int holeCount: 2
    property int dealerCount: holeCount
    property bool hasBoard: true
    property bool hasJackpot: true
    property point dealerHandAt: Qt.point(1130, 162)
    // The dealer's side is the far side, and its cards the smaller, which leaves the lettering a
    // band of its own between them and the board, and the top bar a clear margin above them.
    readonly property real dealerScale: 0.8
    readonly property real dealerClearance: 18
    property real dealerCardsY: 100 + dealerClearance + Theme.cardHeight * dealerScale / 2

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent; visible: table.hasJackpot }

    letteringY: 326

    CardRow { id: dealerCards; at: Qt.point(960, table.dealerCardsY); count: table.dealerCount; cardScale: table.dealerScale }
    CardRow { id: boardCards; at: Qt.point(960, 486); count: table.boardCount; outlined: table.hasBoard }
    CardRow { id: userCards; at: Qt.point(960, 706); count: table.holeCount }

    HandRankLabel {
        id: dealerHand
        x: table.dealerHandAt.x
        y: table.dealerHandAt.y
        z: 4
        slideX: 30
        slideY: 0
    }
    HandRankLabel { id: userHand; x: 840; y: 818; z: 4 }
}
