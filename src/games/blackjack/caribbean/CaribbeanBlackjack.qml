// Caribbean Blackjack: two hands side by side, the splits of each beside it, and the poker bet
// between them.
import QtQuick
import Quenby

SpotTable {
    id: table

    title: "Caribbean Blackjack"
    felt: "teal"
    motto: "Dealer stands on 16"
    letteringY: 366
    winArea: Qt.rect(1530, 400, 300, 80)
    // A few lost chips wait at the dealer's place a moment before they go: above his cards.
    dealerChipsY: -70
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    FeltRibbon { y: 454; leftText: "INSURANCE PAYS 2 TO 1"; rightText: "BLACKJACK PAYS 6 TO 5" }

    // The hands lie below the ribbon and the dealer's above the lettering. Each of the player's
    // grows to the right from its first card, which stays where it was dealt: the first hand starts
    // left of its stake, so that its two cards stay clear of the dealer's word between the hands.
    // The cards come from the shoe on the right, over the upper corners of the hands on their way,
    // so each value stands just under its cards' lower edge: the first hand's on its left, clear of
    // its stake, and every other on its right; the dealer's stands on his left. Eleven cards, the most a hand can hold from one deck,
    // still end short of the next hand.
    HandPlace { id: dealerCards; at: Qt.point(960, 200); span: 640 }
    HandPlace { id: hand1Cards; at: Qt.point(610, 566); pitch: 70; span: 350; fromLeft: true }
    HandPlace { id: hand2Cards; at: Qt.point(1280, 566); pitch: 70; span: 350; fromLeft: true }
    // The four split hands stand evenly in a row clear of a pay table opened on the left, their
    // cards smaller, so that each value fits beside its own hand, and a little higher, so that the
    // stakes of the outer two stay on the felt where the rail curves up. Past five cards a split
    // hand closes up, so that its value stays short of the next hand's stake.
    component SplitPlace: HandPlace {
        scale: 0.8
        pitch: 60
        span: 100
        fromLeft: true
    }
    SplitPlace { id: split3Cards; at: Qt.point(492, 546) }
    SplitPlace { id: split4Cards; at: Qt.point(858, 546) }
    SplitPlace { id: split5Cards; at: Qt.point(1224, 546) }
    SplitPlace { id: split6Cards; at: Qt.point(1590, 546) }

    HandValue { id: dealerHand; hand: dealerCards; side: -1 }
    // The dealer's word, between the two hands, before any of them is split.
    MessageLabel { id: dealerMessage; x: 960 - width / 2; y: 490; z: 4; width: 400 }
    HandValue { id: hand1Value; hand: hand1Cards; side: -1; below: true }
    HandValue { id: hand2Value; hand: hand2Cards; below: true }
    HandValue { id: split3Value; hand: split3Cards; below: true }
    HandValue { id: split4Value; hand: split4Cards; below: true }
    HandValue { id: split5Value; hand: split5Cards; below: true }
    HandValue { id: split6Value; hand: split6Cards; below: true }

    // A hand's marking fades out as it is split and its two hands' fade in; the table sets how
    // far each stands, and one faded out is gone.
    component Marking: BetSpot { visible: opacity > 0 }
    Marking { id: hand1Spot; at: Qt.point(680, 728); text: "Hand 1" }
    Marking { id: hand2Spot; at: Qt.point(1280, 728); text: "Hand 2" }
    BetSpot { id: pokerSpot; at: Qt.point(960, 754); text: "Poker"; side: true }
    // Higher than at the other blackjack tables: the long lettering starts just below it.
    BetSpot { id: insuranceSpot; at: Qt.point(468, 194); text: "Insurance" }
    // The first hand's second split lies left of its cards, clear of the poker bet, and the second
    // hand's last a little left of its own, clear of the rail.
    Marking { id: split3Spot; at: Qt.point(492, 686); text: "Hand 1a"; opacity: 0 }
    Marking { id: split4Spot; at: Qt.point(830, 686); text: "Hand 1b"; opacity: 0 }
    Marking { id: split5Spot; at: Qt.point(1224, 686); text: "Hand 2a"; opacity: 0 }
    Marking { id: split6Spot; at: Qt.point(1565, 686); text: "Hand 2b"; opacity: 0 }

    // The poker bet, up to the bet on each hand, over the empty hands before the deal and clear
    // of the chips on them.
    Plate {
        id: pokerPanel
        x: 960 - width / 2
        y: 452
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
