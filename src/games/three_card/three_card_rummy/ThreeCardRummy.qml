// Three Card Rummy: the dealer's three cards above the lettering, the player's below it, the side
// bets at the left and the ante and raise below the player's cards.
import QtQuick
import Quenby

SpotTable {
    id: table

    // The dealer's side is the far side, and its cards the smaller.
    readonly property real dealerScale: 0.85

    felt: "red"
    title: "Three Card Rummy"
    motto: "Fewest points win · Dealer qualifies with 20 or fewer"
    letteringY: 340
    winArea: Qt.rect(1506, 540, 240, 130)

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow { id: dealerCards; at: Qt.point(960, 190); count: 3; cardScale: table.dealerScale }
    CardRow { id: userCards; at: Qt.point(960, 508); count: 3 }

    // The hands go by their points, each on a label of its own beside its cards; the player's
    // stands under the name of the player's hand.
    HandRankLabel { id: dealerHand; x: 1170; y: 162; z: 4; slideX: 30; slideY: 0 }
    HandRankLabel { id: dealerPoints; x: 1170; y: 162; z: 4 }
    HandRankLabel { id: userHand; x: 1200; y: 480; z: 4; slideX: 30; slideY: 0 }
    HandRankLabel { id: userPoints; x: 1200; y: 545; z: 4 }
    // At the left of the dealer's cards, clear of the lettering below and the discards at the right.
    MessageLabel { id: qualifiedText; x: 760 - width / 2 - 200; y: 158; z: 4 }

    // Each side bet's winnings have a row of their own: Pair Plus's above its spot, the Bonus's
    // above the six-card bonus's at the right.
    BonusSpot { id: pairPlusSpot; at: Qt.point(520, 640); text: "Pair Plus"; side: true; winFelt: Qt.rect(400, 460, 240, 90) }
    BonusSpot { id: bonusSpot; at: Qt.point(660, 700); text: "Bonus"; side: true; winFelt: Qt.rect(1506, 410, 240, 90) }
    BonusSpot { id: sixCardSpot; at: Qt.point(1400, 700); text: "Six Card"; side: true; winFelt: table.winArea }
    BetSpot { id: anteSpot; at: Qt.point(880, 754); text: "Ante" }
    BetSpot { id: raiseSpot; at: Qt.point(1040, 754); text: "Raise" }
}
