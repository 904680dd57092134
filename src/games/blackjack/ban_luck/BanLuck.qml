// Ban Luck: the player banks at the foot of the table against five seats along its far side.
import QtQuick
import Quenby

TableFrame {
    id: table

    title: "Chinese Blackjack"
    felt: "red"
    letteringY: 712
    // The name is long for the band between the seats' bets and the banker's cards.
    letteringSize: 46
    letteringRadius: 6000
    // The lettering steps aside while the table speaks over it, and under the wager panel.
    letteringOpacity: wagerPanel.visible || (indicator.visible && indicator.text !== "")
                      || (waitingText.visible && waitingWords.text !== "") ? 0 : 1

    actions: [
        ActionBar { id: actionBar }
    ]

    // The seats stand in a row under the top bar, between the pay table and the shoe, each with
    // its cards and its bet below it; all on one line, so that the table's words, which may run
    // wide, pass under every stake.
    BanLuckSeat { id: seat0; index: 0; at: Qt.point(490, 104) }
    BanLuckSeat { id: seat1; index: 1; at: Qt.point(725, 104) }
    BanLuckSeat { id: seat2; index: 2; at: Qt.point(960, 104) }
    BanLuckSeat { id: seat3; index: 3; at: Qt.point(1195, 104) }
    BanLuckSeat { id: seat4; index: 4; at: Qt.point(1430, 104) }

    // The banker's cards stay centred here as they come, a row of five between the table's words
    // above and the rail below.
    Item { id: dealerCards; x: 960; y: 790; scale: 0.68; property real pitch: 90 }
    HandRankLabel { id: userHand; x: 1200; y: 762; z: 4; slideX: 24; slideY: 0 }
    // What the table says lies over the lettering, which fades for it, under the stakes.
    MessageLabel { id: indicator; x: 960 - width / 2; y: 660; z: 5; width: 760; height: 56 }
    // While the seats draw, the banker waits: the line stands beside the banker's cards, where the
    // banker's hand is named later. It grows to the right, so its dots do not shift it.
    Item {
        id: waitingText
        x: 1200
        y: 790
        z: 5

        TextLabel {
            id: waitingWords
            objectName: "waitingWords"
            y: -height / 2
            color: Theme.brassLight
            font.pixelSize: Theme.textNote
        }
    }

    Plate {
        id: wagerPanel
        x: 960 - width / 2
        y: 400
        width: 800
        height: 250
        visible: false

        Heading {
            id: wagerPrompt
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            text: "select min wager"
        }
        BetSlider {
            id: wagerSlider
            anchors.horizontalCenter: parent.horizontalCenter
            y: 78
        }
    }

    // Offered only with the developer tools: deals the same five cards to every seat.
    DevButton {
        id: testDeal
        x: 1700
        y: 860
        visible: false
        text: "Test deal"
    }

    // Moved out a little, clear of the last seat.
    CardLayer {
        id: cardLayer
        z: 2
        shoeAt: Qt.point(1820, 225)
        discardAt: Qt.point(1640, 225)
    }
    ChipLayer {
        id: chipLayer
        z: 3
    }
}
