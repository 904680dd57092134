// Caribbean Stud and Oasis Poker: five cards each and no board.
import QtQuick
import Quenby

HoldemTable {
    id: table

    title: "Caribbean Stud Poker"
    motto: "Dealer qualifies with ace-king"
    boardCount: 0
    holeCount: 5
    hasBoard: false
    // Without a board the lettering takes its band, a little below the dealer's cards, so that the
    // dealer's news fits between them.
    letteringY: 430
    winArea: Qt.rect(1440, 400, 360, 120)
    dealerHandAt: Qt.point(1296, 190)
    // Five cards clear the top bar by a finger's breadth.
    dealerCardsY: 212

    // Under the dealer's cards; beside them it would run into the discard tray.
    MessageLabel { id: qualifiedText; x: 960 - width / 2; y: 300; z: 4 }

    // Its row of stacks stands above Oasis Poker's fee spots, under the discards.
    BonusSpot {
        id: sixCardSpot; at: Qt.point(456, 515); text: "Six Card"; side: true
        winFelt: Qt.rect(1440, 330, 360, 60)
    }
    // Its row of stacks stands apart from the six card's, above the lettering at the dealer's left.
    BonusSpot {
        id: powerPlaySpot; at: Qt.point(456, 706); text: "Power Play"; side: true
        winFelt: Qt.rect(372, 170, 268, 84)
    }
    // Oasis Poker's fee, an ante a spot; shown in that variant only.
    BetSpot { id: switchFeeSpot1; at: Qt.point(1420, 505); width: 104; height: 96; text: "Fee"; visible: false }
    BetSpot { id: switchFeeSpot2; at: Qt.point(1550, 505); width: 104; height: 96; text: "Fee"; visible: false }
    BetSpot { id: switchFeeSpot3; at: Qt.point(1680, 505); width: 104; height: 96; text: "Fee"; visible: false }

    BetSpot { id: anteSpot; at: Qt.point(1420, 706); text: "Ante" }
    // The raise's winnings stand as stacks of one ante: one beside each of its two stacks, and the
    // rest each on a place of its own in the open felt above the fees, two rows of five.
    BetSpot {
        id: raiseSpot; at: Qt.point(1600, 676); width: 196; text: "Raise"
        winSide: 1; winStacksBeside: 2
        winRoom: 300; winGap: 14; winChipScale: 0.55; winRows: 2; winRowStep: 68
        winDx: 40; winDy: -328
    }

    panels: ModalPanel {
        id: switchCardPanel
        visible: false
        closable: false
        title: "Switch cards"
        panelWidth: 1120
        panelHeight: 700

        Row {
            id: switchCards
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: Theme.gap

            PokerStudSwitchCardItem { objectName: "switchCard0"; text: "First card" }
            PokerStudSwitchCardItem { objectName: "switchCard1"; text: "Second card" }
            PokerStudSwitchCardItem { objectName: "switchCard2"; text: "Third card" }
            PokerStudSwitchCardItem { objectName: "switchCard3"; text: "Fourth card" }
            PokerStudSwitchCardItem { objectName: "switchCard4"; text: "Fifth card" }
        }
        TextLabel {
            id: switchFee
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            font.pixelSize: Theme.textLarge
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            spacing: Theme.gap

            SecondaryButton { id: switchCancel; width: 260; text: "Keep all" }
            PrimaryButton { id: switchConfirm; width: 260; text: "Switch" }
        }
    }
}
