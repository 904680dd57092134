// The felt of a classic blackjack round, for ClassicBlackjackScene. A table adds its side bets.
import QtQuick
import Quenby

SpotTable {
    // A bet that is printed on the felt only while chips lie on it.
    component PassingSpot: BetSpot {
        visible: amount !== ""
    }
    // A hand's value, on the lower edge of its cards.
    component HandValue: HandRankLabel {
        required property Item hand

        x: hand.x - width / 2
        y: hand.y + 76
        z: 4
        minimumWidth: 110
        slideY: -24
    }

    felt: "blue"
    motto: "Blackjack pays 3 to 2  ·  Insurance pays 2 to 1"
    letteringY: 372
    winArea: Qt.rect(1480, 390, 300, 80)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    HandPlace { id: dealerCards; at: Qt.point(960, 214); span: 640 }
    HandPlace { id: userCards; at: Qt.point(960, 552) }
    HandPlace { id: splitCards0; at: Qt.point(765, 552); pitch: 64; span: 230 }
    HandPlace { id: splitCards1; at: Qt.point(1155, 552); pitch: 64; span: 230 }

    HandValue { id: dealerHand; hand: dealerCards }
    HandValue { id: userHand; hand: userCards }
    HandValue { id: splitHand0; hand: splitCards0 }
    HandValue { id: splitHand1; hand: splitCards1 }

    BetSpot { id: anteSpot; at: Qt.point(960, 752); text: "Ante"; visible: !splitSpot0.visible }
    BetSpot { id: insuranceSpot; at: Qt.point(500, 420); text: "Insurance" }
    PassingSpot { id: anteDoubleSpot; at: Qt.point(1100, 750); text: "Double" }
    PassingSpot { id: splitSpot0; at: Qt.point(745, 744); text: "Hand 1" }
    PassingSpot { id: splitDoubleSpot0; at: Qt.point(885, 750); text: "Double" }
    PassingSpot { id: splitSpot1; at: Qt.point(1175, 744); text: "Hand 2" }
    PassingSpot { id: splitDoubleSpot1; at: Qt.point(1035, 750); text: "Double" }
}
