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

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow { id: userCards; at: Qt.point(960, 470); count: 6 }
    HandRankLabel { id: userHand; x: 840; y: 584; z: 4 }

    BetSpot { id: insuranceSpot; at: Qt.point(520, 680); text: "Insurance"; side: true }
    BetSpot { id: anteSpot; at: Qt.point(780, 740); text: "Ante" }
    BetSpot { id: fourthCardSpot; at: Qt.point(940, 760); text: "4th Card" }
    BetSpot { id: fifthCardSpot; at: Qt.point(1100, 740); text: "5th Card" }
    BetSpot { id: sixthCardSpot; at: Qt.point(1400, 680); text: "6th Card"; side: true }
}
