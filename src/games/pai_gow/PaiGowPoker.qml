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
    winArea: Qt.rect(1700, 600, 180, 130)

    CardRow { id: dealerFront; at: Qt.point(545, 212); count: 2; cardScale: table.dealerScale }
    CardRow { id: dealerBack; at: Qt.point(1110, 212); count: 5; cardScale: table.dealerScale }
    CardRow { id: userFront; at: Qt.point(545, 576); count: 2 }
    CardRow { id: userBack; at: Qt.point(1135, 576); count: 5 }
    // No Push Pai Gow's extra card of each side.
    CardRow { id: dealerExtra; at: Qt.point(1488, 212); count: 1; cardScale: table.dealerScale }
    CardRow { id: userExtra; at: Qt.point(1610, 660); count: 1; cardScale: table.dealerScale }

    HandRankLabel { id: dealerFrontHand; x: 445; y: 300; z: 4; slideX: 0; slideY: -20 }
    HandRankLabel { id: dealerBackHand; x: 1010; y: 300; z: 4; slideX: 0; slideY: -20 }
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
    MessageLabel { id: foulText; x: 720; y: 410; z: 4 }

    // The house way's setting of a side's seven, with the rules that set it.
    PaiGowHouseWayPanel { id: houseWayPanel; x: 1515; y: 308; z: 4 }
    PaiGowSideBetOverlay { id: sideBetOverlay; x: 1515; y: 308; z: 4; width: 380 }
    PaiGowTrainVerdict { id: trainVerdict; x: 380; y: 100; z: 6 }

    BetSpot { id: emperorSpot; at: Qt.point(430, 812); text: "Emperor"; side: true }
    BetSpot { id: lucky8sSpot; at: Qt.point(585, 812); text: "Lucky 8s"; side: true }
    BetSpot { id: jokoloSpot; at: Qt.point(740, 812); text: "Jokolo"; side: true }
    BetSpot { id: insuranceSpot; at: Qt.point(895, 812); text: "Insurance"; side: true }
    BetSpot { id: anteSpot; at: Qt.point(1050, 824); text: "Ante" }
    BetSpot { id: fortuneSpot; at: Qt.point(1205, 812); text: "Fortune"; side: true }
    BetSpot { id: aceHighSpot; at: Qt.point(1360, 812); text: "Ace High"; side: true }
    BetSpot { id: highSpot; at: Qt.point(1515, 812); text: "High Hand"; side: true }
    BetSpot { id: lowSpot; at: Qt.point(1670, 812); text: "Low Hand"; side: true }
}
