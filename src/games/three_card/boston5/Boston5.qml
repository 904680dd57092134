// Boston 5: the dealer's five cards above the lettering, the player's five below it, and the three
// antes, the two spots of the second wager and the two bonuses below those.
import QtQuick
import Quenby

SpotTable {
    id: table

    // The dealer's side is the far side, and its cards the smaller.
    readonly property real dealerScale: 0.85

    felt: "red"
    title: "Boston 5"
    motto: "Five cards against the dealer's five · No fold"
    letteringY: 340
    winArea: Qt.rect(1300, 560, 340, 110)

    // No jackpot is played here; the panel stays hidden.
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent; visible: false }

    CardRow { id: dealerCards; at: Qt.point(960, 190); count: 5; cardScale: table.dealerScale }
    CardRow { id: userCards; at: Qt.point(960, 508); count: 5 }

    HandRankLabel { id: dealerHand; x: 1290; y: 162; z: 4; slideX: 30; slideY: 0 }
    HandRankLabel { id: userHand; x: 1330; y: 480; z: 4; slideX: 30; slideY: 0 }

    readonly property real winChipScale: 0.42
    readonly property real winRoom: 4 * Theme.chipSize * winChipScale

    // A bonus is paid in a row of stacks of an ante each, above its spot.
    BetSpot {
        id: bonusSpot; at: Qt.point(470, 670); text: "3 Card Bonus"; side: true
        winRoom: table.winRoom; winDy: -100; winChipScale: table.winChipScale
    }
    BetSpot {
        id: anteBonusSpot; at: Qt.point(1450, 670); text: "Ante Bonus"; side: true
        winRoom: table.winRoom; winDy: -100; winChipScale: table.winChipScale
    }

    BetSpot { id: anteSpot; at: Qt.point(660, 732); text: "Ante" }
    BetSpot { id: firstWager1Spot; at: Qt.point(810, 732); text: "Wager" }
    BetSpot { id: firstWager2Spot; at: Qt.point(960, 732); text: "Wager" }
    BetSpot { id: secondWager1Spot; at: Qt.point(1110, 732); text: "Raise" }
    BetSpot { id: secondWager2Spot; at: Qt.point(1260, 732); text: "Raise" }
}
