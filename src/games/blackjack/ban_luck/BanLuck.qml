// Ban Luck: the player banks at the foot of the table against five seats around its arc.
import QtQuick
import Quenby

TableFrame {
    id: table

    title: "Chinese Blackjack"
    felt: "red"
    letteringY: 528
    // The name is long for the band between the seats and their bets.
    letteringSize: 46
    letteringRadius: 6000
    // The lettering steps aside while the table speaks over it, and under the wager panel.
    letteringOpacity: wagerPanel.visible || (indicator.visible && indicator.text !== "")
                      || (waitingText.visible && waitingWords.text !== "") ? 0 : 1

    actions: [
        ActionBar { id: actionBar }
    ]

    // The middle three stand high enough, and seats 1 and 3 far enough out, that the lettering
    // between them and above the bets shows whole. The end seats stand high enough that a wide
    // pile on their bets stays clear of them.
    BanLuckSeat { id: seat0; index: 0; at: Qt.point(480, 440); betAt: Qt.point(660, 655) }
    BanLuckSeat { id: seat1; index: 1; at: Qt.point(712, 290); betAt: Qt.point(805, 630) }
    BanLuckSeat { id: seat2; index: 2; at: Qt.point(960, 272); betAt: Qt.point(960, 602) }
    BanLuckSeat { id: seat3; index: 3; at: Qt.point(1208, 290); betAt: Qt.point(1115, 630) }
    BanLuckSeat { id: seat4; index: 4; at: Qt.point(1440, 440); betAt: Qt.point(1260, 655) }

    // The banker's cards stay centred here as they come, a row of five between the stakes above
    // and the rail below.
    Item { id: dealerCards; x: 960; y: 792; scale: 0.72; property real pitch: 90 }
    HandRankLabel { id: userHand; x: 1240; y: 772; z: 4; slideX: 24; slideY: 0 }
    // What the table says lies over the lettering, which fades for it.
    MessageLabel { id: indicator; x: 960 - width / 2; y: 462; z: 5; width: 760 }
    // While the seats draw, the banker waits: the line stands beside the banker's cards, where the
    // banker's hand is named later, and clear of the piles that rise under the message. It grows
    // to the right, so its dots do not shift it.
    Item {
        id: waitingText
        x: 1180
        y: 800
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

    CardLayer {
        id: cardLayer
        z: 2
    }
    ChipLayer {
        id: chipLayer
        z: 3
    }
}
