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
    // A hand's value, at the edge of its cards that faces the middle of the felt.
    component HandValue: HandRankLabel {
        required property Item hand

        x: hand.x - width / 2
        y: hand.y - 148
        z: 4
        minimumWidth: 110
        slideY: -24
    }

    title: "Caribbean Blackjack"
    felt: "teal"
    motto: "Dealer stands on 16"
    letteringY: 372
    winArea: Qt.rect(1530, 400, 300, 80)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    FeltRibbon { y: 548; leftText: "INSURANCE PAYS 2 TO 1"; rightText: "BLACKJACK PAYS 6 TO 5" }

    HandPlace { id: dealerCards; at: Qt.point(960, 214); span: 640 }
    HandPlace { id: hand1Cards; at: Qt.point(640, 532); pitch: 70; span: 300 }
    HandPlace { id: hand2Cards; at: Qt.point(1280, 532); pitch: 70; span: 300 }
    HandPlace { id: split3Cards; at: Qt.point(505, 532); pitch: 52; span: 150 }
    HandPlace { id: split4Cards; at: Qt.point(775, 532); pitch: 52; span: 150 }
    HandPlace { id: split5Cards; at: Qt.point(1145, 532); pitch: 52; span: 150 }
    HandPlace { id: split6Cards; at: Qt.point(1415, 532); pitch: 52; span: 150 }

    HandValue { id: dealerHand; hand: dealerCards; y: hand.y + 92 }
    HandValue { id: hand1Value; hand: hand1Cards }
    HandValue { id: hand2Value; hand: hand2Cards }
    HandValue { id: split3Value; hand: split3Cards }
    HandValue { id: split4Value; hand: split4Cards }
    HandValue { id: split5Value; hand: split5Cards }
    HandValue { id: split6Value; hand: split6Cards }

    BetSpot { id: hand1Spot; at: Qt.point(640, 744); text: "Hand 1"; visible: !split3Spot.visible }
    BetSpot { id: hand2Spot; at: Qt.point(1280, 744); text: "Hand 2"; visible: !split5Spot.visible }
    BetSpot { id: pokerSpot; at: Qt.point(960, 716); text: "Poker"; side: true }
    BetSpot { id: insuranceSpot; at: Qt.point(480, 300); text: "Insurance" }
    PassingSpot { id: split3Spot; at: Qt.point(505, 737); text: "Hand 1a" }
    PassingSpot { id: split4Spot; at: Qt.point(775, 737); text: "Hand 1b" }
    PassingSpot { id: split5Spot; at: Qt.point(1145, 737); text: "Hand 2a" }
    PassingSpot { id: split6Spot; at: Qt.point(1415, 737); text: "Hand 2b" }
}
