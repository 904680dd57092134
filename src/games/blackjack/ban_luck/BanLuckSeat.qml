// One computer seat at Ban Luck, for BanLuckComputerSeat: its name, five card places, what it has
// bet and shows, and at its foot the button that reveals it, where its result appears later. A
// special hand's banner covers the name. Its bet lies at `betAt`, on the way to the banker.
import QtQuick
import Quenby

Item {
    id: seat

    required property int index
    property point at
    property point betAt

    x: at.x
    y: at.y
    visible: false

    Plate {
        // Kept off the felt's lettering.
        readonly property bool seatPanel: true

        x: -width / 2
        y: -150
        width: 224
        height: 320
    }
    TextLabel {
        objectName: "seatName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -140
        color: Theme.brassLight
        font.weight: Font.Bold
    }
    Item {
        objectName: "seatBanner"

        property alias text: banner.text

        y: -144
        z: 5
        visible: false

        Pill {
            id: banner
            x: -width / 2
            height: 48
            minimumWidth: 160
            color: Theme.ink
            textColor: Theme.brassLight
            textSize: Theme.textSmall
            visible: text !== ""
        }
    }
    CardRow {
        objectName: "seat" + seat.index + "Cards"
        at: Qt.point(0, -52)
        count: 5
        cardScale: 0.38
        pitch: 42
        outlined: true
    }
    TextLabel {
        objectName: "seatInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -6
        width: 212
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
        lineHeight: 1.1
    }
    Item {
        objectName: "seat" + seat.index + "Chips"
        y: -52
    }
    SecondaryButton {
        objectName: "reveal" + seat.index
        x: -width / 2
        y: 78
        width: 196
        height: 80
        text: "Reveal"
        visible: false
    }
    HandRankLabel {
        objectName: "seatResult"
        x: -width / 2
        y: 90
        width: 196
        minimumWidth: 170
    }
    BetSpot {
        objectName: "seat" + seat.index + "Bet"
        at: Qt.point(seat.betAt.x - seat.at.x, seat.betAt.y - seat.at.y)
        text: ""
        side: true
        // With no name, the stake sits right under the ring, clear of the banker's cards.
        amountGap: 2
    }
}
