// Blackjack.
import QtQuick
import Quenby

ClassicBlackjackTable {
    title: "Blackjack"

    BetSpot { id: matchUpSpot; at: Qt.point(462, 600); text: "Match Up"; side: true }
    BetSpot { id: matchDownSpot; at: Qt.point(594, 730); text: "Match Down"; side: true }
    BetSpot { id: spot213; at: Qt.point(1350, 712); text: "21+3"; side: true }
    BetSpot { id: anyPairSpot; at: Qt.point(1505, 672); text: "Any Pair"; side: true }
    BetSpot { id: hot3Spot; at: Qt.point(1660, 620); text: "Hot 3"; side: true }
}
