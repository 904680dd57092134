// One computer seat at Ban Luck, for BanLuckComputerSeat. Its panel, whose top middle stands at
// `at`, holds its name, small pictures of its cards, what it has bet and shows, and at its foot the
// button that reveals it, where its result appears later under the banner of a special hand. On
// the felt below the panel lie its cards as dealt, and below them its bet, on the way to the
// banker.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: seat

    required property int index
    property point at
    // The middle of the cards on the felt, and of the bet, from `at`.
    property real cardsY: 342
    property real betY: 450

    readonly property real panelWidth: 212
    readonly property real panelHeight: 290
    readonly property real imageScale: 0.3

    x: at.x
    y: at.y
    visible: false

    Plate {
        // Kept off the felt's lettering.
        readonly property bool seatPanel: true

        x: -width / 2
        width: seat.panelWidth
        height: seat.panelHeight
    }
    TextLabel {
        objectName: "seatName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        color: Theme.brassLight
        font.weight: Font.Bold
    }
    // The seat's own pictures of its cards: the first shows its face from the deal on, the others
    // their backs until the seat is revealed.
    Item {
        objectName: "seat" + seat.index + "Images"
        y: 68

        Repeater {
            model: 5

            Item {
                required property int index

                objectName: "image" + index
                x: (index - 2) * 36 - width / 2
                y: -height / 2
                width: Theme.cardWidth * seat.imageScale
                height: Theme.cardHeight * seat.imageScale
                visible: false

                // The card's own view is made at full size inside it.
                Item {
                    objectName: "cardPlace"
                    width: Theme.cardWidth
                    height: Theme.cardHeight
                    scale: seat.imageScale
                    transformOrigin: Item.TopLeft
                }
            }
        }
    }
    TextLabel {
        objectName: "seatInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        // Its words open on a line break, whose empty line stands over the pictures.
        y: 100 - font.pixelSize * 1.21
        width: 200
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
    }
    Item {
        objectName: "seat" + seat.index + "Chips"
        y: 144
    }
    // Under the seat's words, and standing on the result that follows it at the foot. A long one
    // takes a second line rather than reach past the panel.
    Item {
        id: banner
        objectName: "seatBanner"

        property string text

        y: seatResult.y - 3
        z: 5
        visible: false

        Plate {
            x: -width / 2
            y: -height
            width: Math.min(bannerLine.width + 4, 190) + 18
            height: bannerWords.height + 8
            radius: 22
            color: Theme.ink
            visible: banner.text !== ""

            TextLabel {
                id: bannerWords
                anchors.centerIn: parent
                width: parent.width - 18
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
    SecondaryButton {
        objectName: "reveal" + seat.index
        x: -width / 2
        y: 198
        width: 196
        height: 80
        text: "Reveal"
        visible: false
    }
    HandRankLabel {
        id: seatResult
        objectName: "seatResult"
        x: -width / 2
        y: seat.panelHeight - height - 6
        width: 196
        height: 44
        minimumWidth: 150
        textSize: Theme.textNote
        // It appears where it stands, rather than rise over the seat's cards.
        slideY: 0
    }
    CardRow {
        objectName: "seat" + seat.index + "Cards"
        at: Qt.point(0, seat.cardsY)
        count: 5
        cardScale: 0.45
        pitch: 38
    }
    BetSpot {
        objectName: "seat" + seat.index + "Bet"
        at: Qt.point(0, seat.betY)
        text: ""
        side: true
        // With no name, the stake sits right under the ring, clear of the words below.
        amountGap: 2
    }
}
