// Three Card Blackjack: the dealer's three cards above the lettering, the player's below it, and
// the ante, the play and Ace Plus below those.
import QtQuick
import Quenby

SpotTable {
    id: table

    // The dealer's side is the far side, and its cards the smaller.
    readonly property real dealerScale: 0.85

    felt: "blue"
    title: "Three Card Blackjack"
    motto: "Dealer qualifies with 17"
    letteringY: 340
    winArea: Qt.rect(1260, 540, 340, 130)

    CardRow { id: dealerCards; at: Qt.point(960, 190); count: 3; cardScale: table.dealerScale }
    CardRow { id: userCards; at: Qt.point(960, 508); count: 3 }

    HandRankLabel { id: dealerHand; x: 1170; y: 162; z: 4; slideX: 30; slideY: 0 }
    HandRankLabel { id: userHand; x: 1200; y: 480; z: 4; slideX: 30; slideY: 0 }
    // Left of the dealer's cards, level with his hand's name on their right: below them lies the
    // lettering, and beyond the name the discard tray.
    MessageLabel { id: qualifiedText; x: 562 - width / 2; y: 130; z: 4 }

    BetSpot { id: acePlusSpot; at: Qt.point(650, 716); text: "Ace Plus"; side: true }
    BetSpot { id: anteSpot; at: Qt.point(880, 754); text: "Ante" }
    BetSpot { id: playSpot; at: Qt.point(1040, 754); text: "Play" }
}
