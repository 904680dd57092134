// Three Card Blackjack: the dealer's three cards above the player's, and the ante, the play and
// Ace Plus below.
import QtQuick
import Quenby

SpotTable {
    felt: "blue"
    title: "Three Card Blackjack"
    motto: "Dealer qualifies with 17"
    letteringY: 372
    winArea: Qt.rect(1260, 540, 340, 130)

    FeltRibbon { y: 536; leftText: "ACE PLUS PAYS UP TO 100 TO 1"; rightText: "ANTE AND PLAY PAY 1 TO 1" }

    CardRow { id: dealerCards; at: Qt.point(960, 206); count: 3 }
    CardRow { id: userCards; at: Qt.point(960, 508); count: 3 }

    HandRankLabel { id: dealerHand; x: 1200; y: 178; z: 4; slideX: -40; slideY: 0 }
    HandRankLabel { id: userHand; x: 1200; y: 480; z: 4; slideX: -40; slideY: 0 }
    MessageLabel { id: qualifiedText; x: 1130; y: 300; z: 4 }

    BetSpot { id: acePlusSpot; at: Qt.point(650, 712); text: "Ace Plus"; side: true }
    BetSpot { id: anteSpot; at: Qt.point(880, 756); text: "Ante" }
    BetSpot { id: playSpot; at: Qt.point(1040, 756); text: "Play" }
}
