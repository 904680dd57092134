// Mississippi Stud: the own cards at the left of one line and the shared cards at its right, the
// side bets at the left of the felt and the ante with the raise spots of the variant below the
// cards. Each variant has its own pot: three streets, one Big Raise, or Flush Rush's two raises.
import QtQuick
import Quenby

SpotTable {
    id: table

    // Standard 0, Flush Rush 1, Big Raise Stud 2; set by the table as the variant changes.
    property int variant: 0
    readonly property bool isStandard: variant !== 1 && variant !== 2
    readonly property bool isFlushRush: variant === 1
    readonly property bool isBigRaise: variant === 2
    readonly property int ownCount: isFlushRush ? 4 : isBigRaise ? 3 : 2
    readonly property int sharedCount: isBigRaise ? 2 : 3
    // Flush Rush's seven cards are dealt a little smaller, to keep the side bets clear.
    readonly property real cardScale: isFlushRush ? 0.86 : 1
    readonly property real pitch: Theme.cardWidth * cardScale + 14
    readonly property real rowGap: 64
    readonly property real lineLeft: 960 - (pitch * (ownCount + sharedCount) + rowGap) / 2

    felt: "blue"
    title: "Mississippi Stud"
    motto: "Pays from jacks or better · sixes to tens push"
    letteringY: 280
    winArea: Qt.rect(1580, 340, 280, 110)

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    CardRow {
        id: userCards
        at: Qt.point(table.lineLeft + table.pitch * table.ownCount / 2, 462)
        count: table.ownCount
        cardScale: table.cardScale
    }
    CardRow {
        id: boardCards
        at: Qt.point(table.lineLeft + table.pitch * (table.ownCount + table.sharedCount / 2) + table.rowGap, 462)
        count: table.sharedCount
        cardScale: table.cardScale
        outlined: true
    }
    CardRow { id: sixthCard; at: Qt.point(table.lineLeft + table.pitch * 5.5 + table.rowGap + 16, 462); count: 1 }
    HandRankLabel { id: userHand; x: 840; y: 586; z: 4 }

    BonusSpot { id: threeCardSpot; at: Qt.point(480, 628); text: "3 Card"; side: true; winFelt: table.winArea }
    BonusSpot { id: sixCardSpot; at: Qt.point(630, 690); text: "6 Card"; side: true; winFelt: table.winArea }
    // Its row of stacks stands apart from the other bonuses', above the lettering at the left.
    BonusSpot {
        id: allOrNothingSpot; at: Qt.point(790, 740); text: "All Or Nothing"; side: true; visible: table.isFlushRush
        winFelt: Qt.rect(380, 128, 260, 84)
    }

    // A win's even money stands by each stake; what the hand pays beyond it, in the open felt at the
    // right of the cards.
    BonusSpot {
        id: anteSpot; at: Qt.point(table.isFlushRush ? 985 : 960, 725); text: "Ante"
        winFelt: table.isFlushRush ? Qt.rect(1490, 340, 380, 110) : Qt.rect(1410, 340, 460, 110)
        winStacksBeside: 1
    }

    // Standard: a street for each raise, each of up to three antes. The streets climb close
    // together, so a street's shrunk piles keep to a full pile's foot.
    BetSpot { id: thirdStreetSpot; at: Qt.point(1150, 715); width: 220; text: "3rd Street"; visible: table.isStandard; shrinkCentred: false }
    BetSpot {
        id: fourthStreetSpot
        at: table.isBigRaise ? Qt.point(1240, 705) : Qt.point(1395, 680)
        width: table.isBigRaise ? 300 : 220
        text: table.isBigRaise ? "Big Raise" : "4th Street"
        visible: !table.isFlushRush
        shrinkCentred: false
    }
    BetSpot { id: fifthStreetSpot; at: Qt.point(1645, 630); width: 220; text: "5th Street"; visible: table.isStandard; shrinkCentred: false }

    // Flush Rush: two raises of one ante.
    BetSpot { id: firstRaiseSpot; at: Qt.point(1150, 715); text: "1st Raise"; visible: table.isFlushRush }
    BetSpot { id: secondRaiseSpot; at: Qt.point(1330, 690); text: "2nd Raise"; visible: table.isFlushRush }
}
