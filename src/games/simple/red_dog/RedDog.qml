// Red Dog: the cards of the hand in a row that centres itself on them, the ante and the
// raise below, and the raise slider beside the cards while the felt dims around them.
import QtQuick
import Quenby

SpotTable {
    id: table

    felt: "purple"
    title: "Red Dog"
    motto: "Raise on the spread · Three of a kind pays 11 to 1"
    letteringY: 300
    winArea: Qt.rect(1240, 660, 320, 100)

    // Dims the felt and its lettering during the raise, but not the cards and chips.
    Rectangle {
        id: raiseMask
        x: -1200
        y: -1000
        z: 1.5
        width: 1920 + 2400
        height: 1080 + 2000
        color: "#8C05090A"
        visible: false
    }

    CardRow { id: cards; at: Qt.point(960, 484); count: 3; pitch: 172; outlined: true }

    HandRankLabel { id: outcomeLine; x: 960 - width / 2; y: 622; z: 4; slideX: 0; slideY: -24 }

    // A bet's winnings stand as a stack of it for each time it is paid, in a row on the open felt
    // outside it: the ante's to the left, the raise's to the right.
    readonly property real winRoom: 360
    readonly property real winGap: 70 + winRoom / 2

    BetSpot {
        id: anteSpot
        at: Qt.point(860, 740)
        text: "Ante"
        winRoom: table.winRoom
        winDx: -table.winGap
        winChipScale: 0.6
    }
    BetSpot {
        id: raiseSpot
        at: Qt.point(1060, 740)
        text: "Raise"
        winRoom: table.winRoom
        winDx: table.winGap
        winChipScale: 0.6
    }

    Plate {
        id: raisePanel
        x: 1270
        y: 404
        z: 6
        width: 580
        height: 200
        visible: false

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: "Raise, up to the ante"
        }
        BetSlider {
            id: raiseSlider
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            width: 540
        }
    }
}
