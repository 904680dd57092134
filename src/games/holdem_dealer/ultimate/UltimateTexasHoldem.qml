// Ultimate Texas Hold'em. In DJ Wild the bets take the place of the board.
import QtQuick
import Quenby

HoldemTable {
    id: table

    property bool djWild: false
    property bool has88: false

    title: "Ultimate Poker"
    lettering: ""
    // DJ Wild's five dealer cards stand lower, clear of the top bar, and the lettering and the bets
    // with them.
    letteringY: djWild ? 344 : 326
    hasBoard: !djWild
    hasJackpot: !djWild
    // In DJ Wild the dealer's five cards leave room for the name only at the row's left, where the
    // lettering and the stakes are clear of it.
    dealerHandAt: djWild ? Qt.point(380, 184) : Qt.point(1130, 162)
    // Without DJ Wild, the jackpot's heap: at the left of the lettering, clear of its first letter
    // whichever name the felt bears.
    winArea: djWild ? Qt.rect(1450, 430, 320, 130) : Qt.rect(410, 204, 130, 84)
    hintJump: 10

    // Marks the advised button again, whenever the player is to act.
    SecondaryButton {
        id: hintControl
        x: 380; y: 864; width: 170; height: 80
        visible: table.offersChoices
        text: "Hint"
    }

    CardRow { id: wildDealerCards; at: Qt.point(960, table.djWild ? 212 : table.dealerCardsY); count: 5; cardScale: table.dealerScale }
    CardRow { id: wildUserCards; at: Qt.point(960, 706); count: 5; outlined: table.djWild }

    // At the left of the dealer's cards, above the lettering, which rises there.
    MessageLabel {
        id: notQualified
        x: (table.djWild ? 1314 : 640) - width / 2
        y: table.djWild ? 290 : 130
        z: 4
    }

    BetSpot { id: anteSpot; at: table.djWild ? Qt.point(808, 462) : Qt.point(1192, 706); text: "Ante" }
    // The blind pays a stack of its stake for each time it wins, in the felt between the board and
    // the trips.
    BonusSpot {
        id: blindSpot; at: table.djWild ? Qt.point(976, 462) : Qt.point(1338, 690)
        winFelt: table.djWild ? table.winArea : Qt.rect(1352, 440, 170, 84)
    }
    BetSpot {
        id: playSpot
        at: table.djWild ? Qt.point(1204, 462) : Qt.point(1586, 650)
        width: table.djWild ? 236 : 340
        // A raise of four stacks stays inside the oval's round ends.
        chipRoom: width - 8
        // A won raise is paid a stack above each of its stacks; DJ Wild's single stack has its
        // winnings beside it, clear of the lettering above.
        winRoom: table.djWild ? 0 : chipRoom
        winRoomForStacksOnly: true
        winDy: -95
        text: "Play"
    }

    // Each side bet's row of stacks has open felt of its own, so that no two lie together: the
    // trips and the hole card's at the right, one above the other, the 88's and the bad beat's
    // above their spots, clear of the lettering.
    BonusSpot {
        id: tripsSpot
        at: table.djWild ? Qt.point(640, 462) : Qt.point(table.has88 ? 1670 : 1586, 420)
        side: true
        winFelt: table.djWild ? table.winArea
               : table.has88 ? Qt.rect(1740, 380, 150, 84) : Qt.rect(1690, 380, 200, 84)
    }
    BonusSpot {
        id: bonus88Spot; at: Qt.point(1466, 420); text: "88 Bonus"; side: true; visible: table.has88
        winFelt: Qt.rect(1300, 262, 220, 76)
    }
    BonusSpot {
        id: badBeatSpot; at: Qt.point(472, 420); text: "Bad Beat"; side: true; visible: !table.djWild
        winFelt: Qt.rect(388, 262, 222, 76)
    }
    // Its row of stacks stands at the top of the open felt, above the lettering's first letters.
    BonusSpot {
        id: sixCardSpot; at: Qt.point(520, 660); text: "Six Card"; side: true; visible: !table.djWild
        winFelt: Qt.rect(440, 150, 300, 84)
    }
    BonusSpot {
        id: holeCardSpot; at: Qt.point(706, 700); text: "Hole Card"; side: true; visible: !table.djWild
        winFelt: Qt.rect(1700, 500, 190, 84)
    }
}
