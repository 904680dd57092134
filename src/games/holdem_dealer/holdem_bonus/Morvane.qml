// Texas Hold'em Bonus.
import QtQuick
import Quenby

HoldemTable {
    id: table
    title: "Texas Hold'em Bonus"
    motto: "Ante pays on a straight or better"
    winArea: Qt.rect(1420, 416, 360, 66)
    hintJump: 10

    BonusSpot { id: bonusSpot; at: Qt.point(442, 636); text: "Bonus"; side: true; winFelt: table.winArea }
    BonusSpot { id: sixCardSpot; at: Qt.point(584, 680); text: "Six Card"; side: true; winFelt: table.winArea }
    BonusSpot { id: c5Spot; at: Qt.point(728, 706); text: "C5"; side: true; winFelt: table.winArea }

    BetSpot { id: anteSpot; at: Qt.point(1192, 706); text: "Ante" }
    BetSpot { id: flopSpot; at: Qt.point(1376, 682); text: "Flop"; width: 196 }
    BetSpot { id: turnSpot; at: Qt.point(1556, 644); text: "Turn" }
    BetSpot { id: riverSpot; at: Qt.point(1696, 596); text: "River" }
}
