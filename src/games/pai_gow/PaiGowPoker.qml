// Pai Gow Poker: the dealer's front and back hands above the lettering, the player's below it, and
// the ante among the side bets along the near edge.
import QtQuick
import Quenby

SpotTable {
    id: table

    readonly property real dealerScale: 0.8

    felt: "green"
    title: "Pai Gow Poker"
    motto: "Back hand must beat the front hand"
    letteringY: 415
    // Right of the Low Hand spot and under the house-way panel, clear of every bet.
    winArea: Qt.rect(1790, 735, 80, 40)

    CardRow { id: dealerFront; at: Qt.point(545, 212); count: 2; cardScale: table.dealerScale }
    CardRow { id: dealerBack; at: Qt.point(1075, 212); count: 5; cardScale: table.dealerScale }
    CardRow { id: userFront; at: Qt.point(545, 576); count: 2 }
    CardRow { id: userBack; at: Qt.point(1135, 576); count: 5 }
    // No Push Pai Gow's extra card of each side, one above the other beside the dealer's hand.
    CardRow { id: dealerExtra; at: Qt.point(1490, 212); count: 1; cardScale: table.dealerScale }
    CardRow { id: userExtra; at: Qt.point(1490, 395); count: 1; cardScale: table.dealerScale }

    HandRankLabel { id: dealerFrontHand; x: 445; y: 294; z: 4; slideX: 0; slideY: -20 }
    HandRankLabel { id: dealerBackHand; x: 975; y: 294; z: 4; slideX: 0; slideY: -20 }
    HandRankLabel { id: userFrontHand; x: 445; y: 686; z: 4 }
    HandRankLabel { id: userBackHand; x: 1035; y: 686; z: 4 }
    // Over the player's cards while he sets them.
    TouchArea {
        id: userCardsArea
        x: 360
        y: 470
        width: 1190
        height: 215
        z: 5
        Accessible.role: Accessible.Button
        Accessible.name: "Drag a card onto another to trade their places"
    }
    // Between the names of the player's two hands, clear of the lettering.
    MessageLabel { id: foulText; x: 620; y: 681; z: 4 }

    // The showdown: the felt darkens while the hands are compared in turn, each pair with its
    // result beside it.
    Rectangle {
        id: showdownMask
        x: -1200
        y: -1200
        z: 1.5
        width: 4320
        height: 2130
        visible: false
        color: "#9e050b0c"
    }
    ShowdownTag { id: dealerFrontResult; x: 690; y: 294 }
    ShowdownTag { id: dealerBackResult; x: 1255; y: 294 }
    ShowdownTag { id: userFrontResult; x: 690; y: 686 }
    ShowdownTag { id: userBackResult; x: 1290; y: 686 }
    // No Push Pai Gow's split hands: the extra cards decide.
    Plate {
        id: tieBreakSign
        x: 960 - width / 2
        y: 352
        z: 6
        width: 560
        height: 128
        radius: Theme.radiusLarge
        color: "#f00b1614"
        border.width: 2
        visible: false

        Column {
            anchors.centerIn: parent
            spacing: 4

            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.brassLight
                font.family: Theme.serif
                font.pixelSize: Theme.textTitle
                font.weight: Font.DemiBold
                text: "Tie Break"
            }
            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.ivory
                font.pixelSize: Theme.textNote
                text: "One hand each: the extra cards decide"
            }
        }
    }

    // The house way's setting of a side's seven, with the rules that set it.
    PaiGowHouseWayPanel { id: houseWayPanel; x: 1552; y: 318; z: 4 }
    PaiGowSideBetOverlay { id: sideBetOverlay; x: 1552; y: 318; z: 4; width: 350 }
    PaiGowTrainVerdict { id: trainVerdict; x: 380; y: 100; z: 6 }

    BetSpot { id: emperorSpot; at: Qt.point(455, 812); text: "Emperor"; side: true }
    BetSpot { id: lucky8sSpot; at: Qt.point(610, 812); text: "Lucky 8s"; side: true }
    BetSpot { id: jokoloSpot; at: Qt.point(765, 812); text: "Jokolo"; side: true }
    BetSpot { id: insuranceSpot; at: Qt.point(920, 812); text: "Insurance"; side: true }
    BetSpot { id: anteSpot; at: Qt.point(1075, 824); text: "Ante" }
    BetSpot { id: fortuneSpot; at: Qt.point(1230, 812); text: "Fortune"; side: true }
    BetSpot { id: aceHighSpot; at: Qt.point(1385, 812); text: "Ace High"; side: true }
    BetSpot { id: highSpot; at: Qt.point(1540, 812); text: "High Hand"; side: true }
    BetSpot { id: lowSpot; at: Qt.point(1695, 812); text: "Low Hand"; side: true }
}
