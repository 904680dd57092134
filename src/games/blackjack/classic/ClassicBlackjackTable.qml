// The felt of a classic blackjack round, for ClassicBlackjackScene. A table adds its side bets.
import QtQuick
import Quenby

SpotTable {
    felt: "blue"
    motto: "Dealer draws to 16"
    letteringY: 366
    winArea: Qt.rect(1530, 400, 300, 80)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    FeltRibbon { y: 454; leftText: "INSURANCE PAYS 2 TO 1"; rightText: "BLACKJACK PAYS 3 TO 2" }

    // The player's hands lie below the ribbon, and the dealer's above the lettering.
    HandPlace { id: dealerCards; at: Qt.point(960, 200); span: 640 }
    HandPlace { id: userCards; at: Qt.point(960, 566) }
    HandPlace { id: splitCards0; at: Qt.point(775, 566); pitch: 64; span: 210 }
    HandPlace { id: splitCards1; at: Qt.point(1145, 566); pitch: 64; span: 210 }

    // A hand's value stands on the side away from the shoe, so that no card flies over it; the
    // second split hand's has the hands' gap on its left, and stands by its lower corner instead,
    // a little further out, below the path of a card coming in and clear of where it lands.
    HandValue { id: dealerHand; hand: dealerCards; side: -1 }
    HandValue { id: userHand; hand: userCards; side: -1 }
    HandValue { id: splitHand0; hand: splitCards0; side: -1 }
    HandValue { id: splitHand1; hand: splitCards1; low: true; gap: 50; clearsLanding: true }

    BetSpot { id: anteSpot; at: Qt.point(960, 744); text: "Ante"; visible: !splitSpot0.visible }
    BetSpot { id: insuranceSpot; at: Qt.point(480, 232); text: "Insurance" }
    PassingSpot { id: anteDoubleSpot; at: Qt.point(1100, 743); text: "Double" }
    PassingSpot { id: splitSpot0; at: Qt.point(750, 737); text: "Hand 1" }
    PassingSpot { id: splitDoubleSpot0; at: Qt.point(888, 743); text: "Double" }
    PassingSpot { id: splitSpot1; at: Qt.point(1170, 737); text: "Hand 2" }
    PassingSpot { id: splitDoubleSpot1; at: Qt.point(1032, 743); text: "Double" }
}
