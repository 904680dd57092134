// Criss Cross Poker: two antes, five cards in a cross and two of the player's own. Across and Down
// each make a hand with the player's cards; the Middle bets on the better of the two.
import QtQuick
import Quenby

SpotTable {
    id: table

    readonly property real crossScale: 0.72
    readonly property real step: Theme.cardHeight * crossScale + 12

    title: "Criss Cross Poker"
    motto: "Jacks or better pay every line"
    letteringY: 190
    // Small enough to stay clear of the hand's result beside it.
    letteringSize: 46
    winArea: Qt.rect(430, 440, 90, 120)

    // Down is C0 C1 C2 from the top, Across C3 C1 C4 from the left; the centre is shared.
    Item {
        id: crossCards
        x: 820
        y: 540
        CardPlace { objectName: "place"; x: -width / 2; y: -table.step - height / 2; scale: table.crossScale }
        CardPlace { objectName: "place"; x: -width / 2; y: -height / 2; scale: table.crossScale }
        CardPlace { objectName: "place"; x: -width / 2; y: table.step - height / 2; scale: table.crossScale }
        CardPlace { objectName: "place"; x: -table.step - width / 2; y: -height / 2; scale: table.crossScale }
        CardPlace { objectName: "place"; x: table.step - width / 2; y: -height / 2; scale: table.crossScale }
    }
    CardRow { id: userCards; at: Qt.point(1100, 720); count: 2 }

    HandRankLabel { id: bonusHand; x: 1020; y: 830; z: 4 }

    // The bonus's winnings stand as a row of stacks of its stake, above the hand's heap and left
    // of the cross.
    BonusSpot { id: fiveCardSpot; at: Qt.point(480, 700); text: "Five Card"; side: true; winFelt: Qt.rect(380, 330, 260, 80) }
    // What the lines win together stands as a row of stacks of one ante, above the bonus's.
    BonusSpot { id: anteAcrossSpot; at: Qt.point(1380, 420); text: "Ante Across"; winFelt: Qt.rect(380, 230, 260, 80) }
    BetSpot { id: anteDownSpot; at: Qt.point(1790, 420); text: "Ante Down" }
    // Lit beside the table's own light while both antes are asked for.
    Trail { id: anteDownTrail; z: 1; visible: false }
    // Each line and the Middle take one to three antes, laid as that many piles: room for three.
    BetSpot { id: acrossSpot; at: Qt.point(1410, 600); width: 200; text: "Across" }
    BetSpot { id: downSpot; at: Qt.point(1760, 600); width: 200; text: "Down" }
    BetSpot { id: middleSpot; at: Qt.point(1585, 420); width: 200; text: "Middle" }

    // On the stage rather than over the window, so that it covers the bet spots at every shape.
    CrissCrossResultPanel { id: crossResult; z: 5 }
}
