// Let It Ride: the player's three cards, and the two shared cards above them that turn one at a
// time. The three bets stand in an arc at the right, the bonuses at the left.
import QtQuick
import Quenby

HoldemTable {
    id: table

    title: "Let'em Ride"
    motto: "Pays on a pair of tens or better"
    felt: "teal"
    boardCount: 2
    holeCount: 3
    hasBoard: false
    winArea: Qt.rect(1400, 404, 380, 100)

    BonusSpot { id: threeCardSpot; at: Qt.point(472, 440); text: "Three Card"; side: true; winFelt: table.winArea }
    BonusSpot { id: fiveCardSpot; at: Qt.point(500, 620); text: "Five Card"; side: true; winFelt: table.winArea }
    BonusSpot { id: sixCardSpot; at: Qt.point(640, 712); text: "Six Card"; side: true; winFelt: table.winArea }

    BetSpot { id: spot1; at: Qt.point(1300, 706); text: "Bet 1" }
    BetSpot { id: spot2; at: Qt.point(1462, 684); text: "Bet 2" }
    // The hand's pay stands as a row of stacks in the open felt for winnings.
    BetSpot {
        id: spot3; at: Qt.point(1624, 646); text: "Bet 3"
        winRoom: table.winArea.width; winChipScale: 0.5
        winDx: table.winArea.x + table.winArea.width / 2 - at.x
        winDy: table.winArea.y + table.winArea.height / 2 - at.y
    }
}
