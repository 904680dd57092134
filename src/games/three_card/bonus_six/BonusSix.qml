// Bonus Six: the player's six places below the lettering, the ante and the two card bets below
// them, with the insurance at the left and the bought sixth card at the right.
import QtQuick
import Quenby

SpotTable {
    id: table

    felt: "red"
    title: "Bonus Six"
    motto: "A pair of sixes or better pays"
    letteringY: 300
    winArea: Qt.rect(1280, 560, 360, 110)

    readonly property real winChipScale: 0.42
    readonly property real winRoom: 4 * Theme.chipSize * winChipScale

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow { id: userCards; at: Qt.point(960, 470); count: 6 }
    HandRankLabel { id: userHand; x: 840; y: 584; z: 4 }

    BetSpot { id: insuranceSpot; at: Qt.point(520, 680); text: "Insurance"; side: true }
    // A win is laid in a row of stacks beside each bet: out to the sides, and above the middle one.
    BetSpot {
        id: anteSpot; at: Qt.point(780, 740); text: "Ante"
        winRoom: table.winRoom; winDx: -130; winDy: -40; winChipScale: table.winChipScale
    }
    BetSpot {
        id: fourthCardSpot; at: Qt.point(940, 760); text: "4th Card"
        winRoom: table.winRoom; winDy: -80; winChipScale: table.winChipScale
    }
    BetSpot {
        id: fifthCardSpot; at: Qt.point(1100, 740); text: "5th Card"
        winRoom: table.winRoom; winDx: 130; winDy: -40; winChipScale: table.winChipScale
    }
    BetSpot { id: sixthCardSpot; at: Qt.point(1400, 680); text: "6th Card"; side: true }
}
