// Caribbean Blackjack: two hands side by side, the splits of each beside it, and the poker bet
// between them.
import QtQuick
import Quenby

SpotTable {
    id: table

    // A bet that is printed on the felt only while chips lie on it.
    component PassingSpot: BetSpot {
        visible: amount !== ""
    }
    // A hand's value, beside the top of its cards on the side that `side` names (1 right, -1 left),
    // and further out as the hand grows. `drop` lowers it, where two would meet between hands.
    component HandValue: HandRankLabel {
        required property HandPlace hand
        property int side: 1
        property real drop: 0

        x: hand.x + side * (hand.reach + 14 + plateWidth / 2) - width / 2
        y: hand.y - 56 + drop - height / 2
        z: 4
        minimumWidth: 110
        slideX: 30 * side
        slideY: 0
    }

    title: "Caribbean Blackjack"
    felt: "teal"
    motto: "Dealer stands on 16"
    letteringY: 366
    winArea: Qt.rect(1530, 400, 300, 80)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    FeltRibbon { y: 454; leftText: "INSURANCE PAYS 2 TO 1"; rightText: "BLACKJACK PAYS 6 TO 5" }

    // The hands lie below the ribbon, each split beside its own, and the dealer's above the
    // lettering.
    HandPlace { id: dealerCards; at: Qt.point(960, 200); span: 640 }
    HandPlace { id: hand1Cards; at: Qt.point(640, 566); pitch: 70; span: 300 }
    HandPlace { id: hand2Cards; at: Qt.point(1280, 566); pitch: 70; span: 300 }
    HandPlace { id: split3Cards; at: Qt.point(480, 566); pitch: 52; span: 150 }
    HandPlace { id: split4Cards; at: Qt.point(800, 566); pitch: 52; span: 150 }
    HandPlace { id: split5Cards; at: Qt.point(1120, 566); pitch: 52; span: 150 }
    HandPlace { id: split6Cards; at: Qt.point(1440, 566); pitch: 52; span: 150 }

    HandValue { id: dealerHand; hand: dealerCards }
    // The dealer's word, between the two hands, before any of them is split.
    MessageLabel { id: dealerMessage; x: 960 - width / 2; y: 490; z: 4; width: 400 }
    HandValue { id: hand1Value; hand: hand1Cards; side: -1 }
    HandValue { id: hand2Value; hand: hand2Cards }
    HandValue { id: split3Value; hand: split3Cards }
    HandValue { id: split4Value; hand: split4Cards }
    HandValue { id: split5Value; hand: split5Cards; side: -1; drop: 72 }
    HandValue { id: split6Value; hand: split6Cards }

    BetSpot { id: hand1Spot; at: Qt.point(640, 728); text: "Hand 1"; visible: !split3Spot.visible }
    BetSpot { id: hand2Spot; at: Qt.point(1280, 728); text: "Hand 2"; visible: !split5Spot.visible }
    BetSpot { id: pokerSpot; at: Qt.point(960, 754); text: "Poker"; side: true }
    // Higher than at the other blackjack tables: the long lettering starts just below it.
    BetSpot { id: insuranceSpot; at: Qt.point(468, 194); text: "Insurance" }
    PassingSpot { id: split3Spot; at: Qt.point(525, 724); text: "Hand 1a" }
    PassingSpot { id: split4Spot; at: Qt.point(800, 724); text: "Hand 1b" }
    PassingSpot { id: split5Spot; at: Qt.point(1120, 724); text: "Hand 2a" }
    PassingSpot { id: split6Spot; at: Qt.point(1395, 724); text: "Hand 2b" }

    // The poker bet, up to the bet on each hand, over the empty hands before the deal.
    Plate {
        id: pokerPanel
        x: 960 - width / 2
        y: 472
        z: 6
        width: 800
        height: 208
        visible: false

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: "Poker bet, up to the bet on a hand"
        }
        BetSlider {
            id: pokerSlider
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
        }
    }
}
