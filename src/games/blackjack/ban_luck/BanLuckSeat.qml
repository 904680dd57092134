// One computer seat at Ban Luck, for BanLuckComputerSeat: its name, five card places, what it has
// bet and shows, and at its foot the button that reveals it, where its result appears later under
// the banner of a special hand. Its bet lies at `betAt`, on the way to the banker.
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
        y: -146
        color: Theme.brassLight
        font.weight: Font.Bold
    }
    // Under the seat's words, and over the foot where its result follows it. A long one takes a
    // second line rather than reach over the next seat.
    Item {
        id: banner
        objectName: "seatBanner"

        property string text

        y: 64
        z: 5
        visible: false

        Plate {
            x: -width / 2
            width: Math.min(bannerLine.width + 4, 192) + 22
            height: bannerWords.height + 12
            radius: 22
            color: Theme.ink
            visible: banner.text !== ""

            TextLabel {
                id: bannerWords
                anchors.centerIn: parent
                width: parent.width - 22
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 0.95
                color: Theme.brassLight
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
                markup: banner.text
            }
            TextMetrics {
                id: bannerLine
                font.family: Theme.sans
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
                text: banner.text
            }
        }
    }
    CardRow {
        objectName: "seat" + seat.index + "Cards"
        at: Qt.point(0, -66)
        count: 5
        cardScale: 0.38
        pitch: 42
        outlined: true
    }
    TextLabel {
        objectName: "seatInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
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
        y: 108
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
