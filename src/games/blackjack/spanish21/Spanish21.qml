// Spanish 21 in its rule sets: up to seven hands, the side bets of the rule set in play, and a
// shoe that shows its cut card.
import QtQuick
import Quenby

SpotTable {
    // Split hands stand close, and a long one closes up rather than reach its neighbour. Their
    // cards are smaller and stand a little higher, so that each value fits under its own hand,
    // clear of its stake.
    component SplitPlace: HandPlace {
        scale: 0.8
        pitch: 40
        span: 80
    }

    // A split hand's doubled stake lies on a smaller spot between the hand's own and the next, with
    // its name written small enough to pass between the two hands' rings and its stake above the
    // hands' names.
    component SplitDoubleSpot: PassingSpot {
        width: 60
        height: 60
        captionSize: 17
        amountGap: 30
    }

    // A split hand's spot fades in as the hand is made and out as it goes, whether or not chips
    // lie on it at that moment.
    component HandSpot: PassingSpot {
        opacity: 0
        visible: opacity > 0
    }

    title: "Spanish 21"
    felt: "red"
    // The cards leave the shoe's fan at its mouth.
    showsShoe: false
    shoeAt: Qt.point(1744, 250)
    discardAt: Qt.point(1560, 225)
    letteringY: 366
    winArea: Qt.rect(1330, 180, 120, 100)
    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }

    FeltRibbon { id: ribbon; y: 454 }

    // The player's hands lie below the ribbon, and the dealer's above the lettering.

    ShoeGauge { id: shoeGauge; x: 1700; y: 140 }

    HandPlace { id: dealerCards; at: Qt.point(960, 200); span: 640 }
    HandPlace { id: userCards; at: Qt.point(960, 566) }
    // The second hand's two split hands stand as near the middle as the first's, where the arc of
    // the rail still leaves room under them for a long stake.
    SplitPlace { id: potCards1; at: Qt.point(720, 540) }
    SplitPlace { id: potCards2; at: Qt.point(1200, 540) }
    SplitPlace { id: potCards3; at: Qt.point(650, 540) }
    SplitPlace { id: potCards4; at: Qt.point(880, 540) }
    SplitPlace { id: potCards5; at: Qt.point(1085, 540) }
    SplitPlace { id: potCards6; at: Qt.point(1300, 540) }

    // The cards come from the shoe on the right, over the upper corners of the hands on their way:
    // the dealer's value stands on his left, and the player's under the cards' lower edge. The one
    // hand's stands on its right, past a doubled stake and clear of a Super Bonus's piles on the
    // left; the split hands' each under its own.
    HandValue { id: dealerHand; hand: dealerCards; side: -1 }
    // The dealer's words, typed to the left of his cards, above the insurance spots.
    MessageLabel { id: dealerMessage; x: 606 - width / 2; y: 108; height: 50; z: 4; textSize: 22 }
    HandValue { id: userHand; hand: userCards; below: true; gap: 40; leftAtLeast: doubleSpot0.visible ? doubleSpot0.x + doubleSpot0.width + 14 : -Infinity }
    HandValue { id: potHand1; hand: potCards1; side: 0; below: true }
    HandValue { id: potHand2; hand: potCards2; side: 0; below: true }
    HandValue { id: potHand3; hand: potCards3; side: 0; below: true }
    HandValue { id: potHand4; hand: potCards4; side: 0; below: true }
    HandValue { id: potHand5; hand: potCards5; side: 0; below: true }
    HandValue { id: potHand6; hand: potCards6; side: 0; below: true }

    // A Super Bonus's ten piles stand in two rows of their own at the bet's left, where the split
    // hands' spots would be. Once its bet has gone over to other hands it fades from the felt.
    BetSpot { id: anteSpot; at: Qt.point(960, 744); text: "Ante"; winRoom: 360; winRows: 2; winRowStep: 70; winGap: 6; winChipScale: 0.7; winDx: -300; winDy: -35; winRoomForStacksOnly: true; visible: amount !== "" || opacity > 0 }
    // Each double of the one hand stands as a stack of its own, and its winnings under it.
    PassingSpot { id: doubleSpot0; at: Qt.point(1100, 743); text: "Double"; winsBelow: true }
    HandSpot { id: potSpot1; at: Qt.point(720, 737); text: "Hand 1" }
    SplitDoubleSpot { id: doubleSpot1; at: Qt.point(825, 738); text: "Double" }
    HandSpot { id: potSpot2; at: Qt.point(1200, 737); text: "Hand 2" }
    SplitDoubleSpot { id: doubleSpot2; at: Qt.point(1305, 738); text: "Double" }
    HandSpot { id: potSpot3; at: Qt.point(650, 737); text: "Hand 3" }
    SplitDoubleSpot { id: doubleSpot3; at: Qt.point(755, 738); text: "Double" }
    HandSpot { id: potSpot4; at: Qt.point(880, 737); text: "Hand 4" }
    SplitDoubleSpot { id: doubleSpot4; at: Qt.point(985, 738); text: "Double" }
    HandSpot { id: potSpot5; at: Qt.point(1085, 737); text: "Hand 5" }
    SplitDoubleSpot { id: doubleSpot5; at: Qt.point(1190, 738); text: "Double" }
    HandSpot { id: potSpot6; at: Qt.point(1300, 737); text: "Hand 6" }
    SplitDoubleSpot { id: doubleSpot6; at: Qt.point(1405, 738); text: "Double" }
    PassingSpot { id: insuranceSpot; at: Qt.point(480, 232); text: "Insurance" }

    // Match Down waits for the hole card while split hands are played, so it stands out to the
    // left of the third hand and of its stake; Match Up is settled at the deal and takes the place
    // of that stake, clear of Match Down's caption. Push 22 and Bet the Bust wait for the dealer's
    // hand, and stand in a row of their own above the arc of the others, each caption clear of the
    // spot below.
    BetSpot { id: matchUpSpot; at: Qt.point(620, 740); text: "Match Up"; side: true }
    BetSpot { id: matchDownSpot; at: Qt.point(464, 598); text: "Match Down"; side: true }
    BetSpot { id: acePlusSpot; at: Qt.point(620, 740); text: "Ace Plus"; side: true }
    BetSpot { id: push22Spot; at: Qt.point(1600, 430); text: "Push 22"; side: true }
    BetSpot { id: spot213; at: Qt.point(1350, 712); text: "21+3"; side: true }
    BetSpot { id: anyPairSpot; at: Qt.point(1505, 672); text: "Any Pair"; side: true }
    BetSpot { id: hot3Spot; at: Qt.point(1660, 620); text: "Hot 3"; side: true }
    BetSpot { id: betTheBustSpot; at: Qt.point(1788, 430); text: "Bet the Bust"; side: true }
    BetSpot { id: bonus16Spot; at: Qt.point(1788, 430); text: "Bonus 16"; side: true }
    BetSpot { id: c21InsuranceSpot; at: Qt.point(480, 232); text: "Insure 21"; side: true }

    // A 21 bonus that won, beside the dealer's two cards and clear of the tray, the lettering of
    // the felt and the words of the win; a long one takes a third line.
    Plate {
        id: bonusBanner

        property string text

        readonly property real widest: 1475 - x

        x: 1090
        y: 200 - height / 2
        z: 5
        width: Math.min(widest, Math.max(300, bonusText.implicitWidth + 64))
        height: Math.max(120, bonusText.contentHeight + 40)
        radius: 60
        visible: false
        gradient: Theme.gold
        readonly property bool resultWords: true

        TextLabel {
            id: bonusText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, bonusBanner.widest - 64)
            color: Theme.ink
            font.pixelSize: Theme.textBody
            font.weight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            markup: bonusBanner.text
        }
    }
}
