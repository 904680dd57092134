// Four Card Poker: five cards to the player and six to the dealer, the best four of each count. At
// No Flop Pineapple each side holds three and keeps two beside a board of three.
import QtQuick
import Quenby

HoldemTable {
    id: table

    // 0 Standard, 1 Four Card Prime, 2 No Flop Pineapple.
    property int variant: 0
    readonly property bool pineapple: variant === 2

    title: "Four Card Poker"
    motto: "Best four of five · ties go to you"
    holeCount: pineapple ? 3 : 5
    dealerCount: pineapple ? 3 : 6
    boardCount: 3
    hasBoard: pineapple
    hasJackpot: !pineapple
    // Without a board the lettering takes its band.
    letteringY: pineapple ? 326 : 440
    // Six cards leave no room beside them, so the name goes under them, above the lettering.
    dealerHandAt: pineapple ? Qt.point(1130, 162) : Qt.point(840, 282)
    winArea: Qt.rect(1620, 330, 260, 140)
    // A lost Pocket Pair's words stand into the raise's offer: a little smaller, on the rail between
    // the player's hand and the buttons.
    wordsOverBannerY: pineapple ? 913 : NaN
    wordsOverBannerScale: 0.78

    // Where the two cards that each side keeps close up.
    CardRow { id: userKept; at: Qt.point(960, 706); count: 2 }
    CardRow { id: dealerKept; at: Qt.point(960, table.dealerCardsY); count: 2; cardScale: table.dealerScale }

    // The side bets at the left are told one after another, each gone before the next: their
    // winnings share a row above them.
    readonly property rect sideWinFelt: Qt.rect(395, 300, 220, 90)

    BonusSpot { id: aceUpSpot; at: Qt.point(440, 600); text: "Ace Up"; side: true; visible: table.variant === 0; winFelt: table.sideWinFelt }
    BonusSpot { id: aceBabySpot; at: Qt.point(440, 500); text: "Ace Baby"; side: true; visible: table.variant === 1; winFelt: table.sideWinFelt }
    BonusSpot { id: primeSpot; at: Qt.point(440, 690); text: "Prime"; side: true; visible: table.variant === 1; winFelt: table.sideWinFelt }
    BonusSpot { id: sixCardSpot; at: Qt.point(1500, 500); text: "Six Card"; side: true; visible: !table.pineapple; winFelt: table.winArea }
    BonusSpot { id: pocketPairSpot; at: Qt.point(500, 640); text: "Pocket Pair"; side: true; visible: table.pineapple; winFelt: table.sideWinFelt }

    // The bonuses paid on the ante stand in the open felt for winnings; the ante's own winnings
    // lie beside it.
    BonusSpot { id: anteSpot; at: Qt.point(1500, 690); text: "Ante"; winFelt: table.winArea; winRoomForStacksOnly: true }
    BetSpot {
        id: raiseSpot
        at: Qt.point(1725, 640)
        width: table.pineapple ? 116 : 290
        text: "Raise"
    }

    panels: ModalPanel {
        id: discardPanel
        visible: false
        closable: false
        title: "Discard one card"
        panelWidth: 900
        panelHeight: 690

        Paragraph {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 760
            horizontalAlignment: Text.AlignHCenter
            text: "Keep two. Your hand is the best four of them and the three board cards."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            spacing: Theme.gap

            PokerStudSwitchCardItem { objectName: "discardCard0"; text: "First card"; switchText: "DISCARD" }
            PokerStudSwitchCardItem { objectName: "discardCard1"; text: "Second card"; switchText: "DISCARD" }
            PokerStudSwitchCardItem { objectName: "discardCard2"; text: "Third card"; switchText: "DISCARD" }
        }
        PrimaryButton {
            id: discardConfirm
            anchors.horizontalCenter: parent.horizontalCenter
            y: 404
            width: 300
            text: "Discard"
        }
    }
}
