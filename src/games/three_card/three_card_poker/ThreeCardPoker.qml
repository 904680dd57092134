// Three Card Poker. Outside hold'em there is no board, and each side holds three cards.
import QtQuick
import Quenby

HoldemTable {
    id: table

    property bool holdem: false
    property bool ultimate: false

    title: "Three Card Poker"
    motto: "Dealer qualifies with queen high"
    boardCount: 3
    holeCount: holdem ? 2 : 3
    hasBoard: holdem
    // Without a board the lettering takes its band, a little below the dealer's cards, so that the
    // dealer's news fits between them.
    letteringY: holdem ? 326 : 450
    winArea: Qt.rect(1380, 400, 380, 120)

    // Under the dealer's cards; beside them it would run into the discard tray. Hold'em's long
    // message stands at the right of the board, below the discards and the motto's end.
    MessageLabel {
        id: qualifiedText
        x: (table.holdem ? 1500 : 960) - width / 2
        y: table.holdem ? 360 : 286
        height: table.holdem ? 56 : 64
        z: 4
        textSize: table.holdem ? 26 : 32
    }

    BonusSpot { id: sixCardSpot; at: Qt.point(480, 640); text: "Six Card"; side: true; winFelt: table.winArea }
    // Each side bet's winnings have a row of their own: Pair Plus's above the spots at the left,
    // Straight Up's above its spot, Pair Suited's beside the discards, clear of the dealer's name.
    BonusSpot {
        id: pairPlusSpot; at: Qt.point(620, 700); text: "Pair Plus"; side: true; visible: !table.holdem
        winFelt: Qt.rect(395, 420, 225, 100)
    }
    BonusSpot {
        id: pairSuitedSpot; at: Qt.point(620, 700); text: "Pair Suited"; side: true; visible: table.holdem
        winFelt: Qt.rect(1340, 150, 190, 100)
    }
    BonusSpot {
        id: straightUpSpot; at: Qt.point(560, 470); text: "Straight Up"; side: true; visible: table.holdem
        winFelt: Qt.rect(380, 290, 210, 90)
    }

    // The Ante Bonus, paid on the ante at the deal, stands in the open felt for winnings; the
    // ante's own winnings lie beside it.
    BonusSpot { id: anteSpot; at: Qt.point(1310, 706); text: "Ante"; winFelt: table.winArea; winRoomForStacksOnly: true }
    // The Blind's winnings stand below the six-card bonus's.
    BonusSpot {
        id: blindSpot; at: Qt.point(1460, 690); text: "Blind"; visible: table.ultimate
        winFelt: Qt.rect(1380, 520, 380, 60)
    }
    BetSpot {
        id: playSpot
        at: table.ultimate ? Qt.point(1640, 650) : Qt.point(1460, 690)
        width: table.ultimate ? 236 : 116
        text: table.holdem ? "Raise" : "Play"
    }
    BetSpot { id: secondRaiseSpot; at: Qt.point(1610, 650); text: "Raise"; visible: table.holdem }
}
