// High Card Flush and its variants: seven cards each ranked by the longest flush; Flush Rush on the
// player's seven alone; the Straight variant with its straights and three community cards; Chase
// The Flush with three cards each and four community cards. The table sets `variant`.
import QtQuick
import Quenby

SpotTable {
    id: table

    // 0 High Card Flush, 2 Flush Rush, 3 Straight variant, 4 Chase The Flush.
    property int variant: 0
    readonly property bool rush: variant === 2
    readonly property bool straight: variant === 3
    readonly property bool chase: variant === 4
    readonly property bool hasBoard: straight || chase
    readonly property var names: ["High Card Flush", "High Card Flush", "Flush Rush", "Straight variant", "Chase The Flush"]
    readonly property var mottos: [
        "Dealer qualifies with three suited, nine high",
        "Dealer qualifies with three suited, nine high",
        "Raise twice and ride your seven cards",
        "Dealer qualifies with a three-card straight",
        "Three cards each and four to share"
    ]
    readonly property int holeCount: chase ? 3 : 7
    // Seven cards a side fan out, so that the rows keep clear of the rail.
    readonly property real dealerPitch: chase ? 112 : 86
    readonly property real userPitch: chase ? 146 : 112
    readonly property real bandY: 470
    // The dealer's name stands at the right of the dealer's cards, short of the discards.
    readonly property real labelX: chase ? 1110 : 1235

    title: names[variant]
    motto: mottos[variant]
    felt: "teal"
    letteringY: 330
    winArea: Qt.rect(1750, 420, 110, 130)
    // A won side bet's stacks stand two by two across the place for winnings.
    readonly property rect sideWinFelt: Qt.rect(winArea.x, winArea.y, winArea.width, winArea.height / 2)
    readonly property real sideWinRowStep: winArea.height / 2

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent; visible: false }

    CardRow { id: dealerCards; at: Qt.point(table.chase ? 930 : 880, 172); count: table.holeCount; cardScale: 0.7; pitch: table.dealerPitch }
    CardRow {
        id: boardCards
        at: Qt.point(table.straight ? 1060 : 1010, table.bandY)
        count: table.straight ? 3 : table.chase ? 4 : 0
        cardScale: 0.8
        pitch: 124
        outlined: true
    }
    CardRow { id: userCards; at: Qt.point(930, 690); count: table.holeCount; cardScale: 0.94; pitch: table.userPitch }

    HandRankLabel {
        id: dealerHand
        x: table.labelX
        y: 118
        z: 4
        slideX: 30
        slideY: 0
    }
    // It takes the dealer's name's place, between the dealer's last card and the discards.
    MessageLabel {
        id: qualifiedText
        x: (table.chase ? 1310 : 1370) - width / 2
        y: 118
        height: 56
        z: 4
        textSize: 26
    }
    HandRankLabel { id: userHand; x: 810; y: 800; z: 4 }

    // The side bets stand at the left, in the order in which they are asked.
    BonusSpot {
        id: allOrNothingSpot
        at: Qt.point(510, table.bandY)
        text: "All Or Nothing"
        side: true
        visible: table.rush
        winFelt: table.sideWinFelt; winRows: 2; winRowStep: table.sideWinRowStep
    }
    BonusSpot {
        id: secondChanceSpot
        at: Qt.point(510, table.bandY)
        text: "Second Chance"
        side: true
        visible: table.straight
        winFelt: table.sideWinFelt; winRows: 2; winRowStep: table.sideWinRowStep
    }
    BonusSpot {
        id: flushSpot
        at: Qt.point(table.rush ? 750 : 510, table.bandY)
        text: "Flush"
        side: true
        visible: !table.straight
        winFelt: table.sideWinFelt; winRows: 2; winRowStep: table.sideWinRowStep
    }
    BonusSpot {
        id: straightFlushSpot
        at: Qt.point(table.rush ? 990 : 750, table.bandY)
        text: "Straight Flush"
        side: true
        visible: !table.chase
        winFelt: table.sideWinFelt; winRows: 2; winRowStep: table.sideWinRowStep
    }
    BonusSpot {
        id: sameSuitSpot
        at: Qt.point(690, table.bandY)
        text: "Same Suit"
        side: true
        visible: table.chase
        winFelt: table.sideWinFelt; winRows: 2; winRowStep: table.sideWinRowStep
    }

    BetSpot { id: anteSpot; at: Qt.point(table.hasBoard ? 1340 : 1300, table.bandY); text: "Ante" }
    BonusSpot {
        id: xtraSpot
        at: Qt.point(1490, table.bandY)
        text: "X-Tra"
        visible: table.chase
        winFelt: table.sideWinFelt; winRows: 2; winRowStep: table.sideWinRowStep
    }
    BetSpot {
        id: raiseSpot
        at: Qt.point(table.chase ? 1640 : table.straight ? 1560 : 1500, table.bandY)
        width: table.straight ? 256 : table.chase ? 116 : 196
        text: "Raise"
        visible: !table.rush
    }
    BetSpot { id: rush1Spot; at: Qt.point(1460, table.bandY); text: "Raise"; visible: table.rush }
    BetSpot { id: rush2Spot; at: Qt.point(1620, table.bandY); text: "Raise"; visible: table.rush }
}
