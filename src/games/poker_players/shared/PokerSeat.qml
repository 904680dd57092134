// One player's place at a poker table against computer players, for Stud5Seat. It stands with its
// portrait on (x, y); the cards and the badge sit at offsets from it, toward the felt.
import QtQuick
import Quenby

Item {
    id: seat

    // Offsets from the portrait's middle.
    property point cardsAt: Qt.point(0, -150)
    property point emoticonAt: Qt.point(80, -110)
    property point badgeAt: Qt.point(0, -110)
    property int cardCount: 2
    property real cardScale: 0.6
    property real cardPitch: Theme.cardWidth * cardScale + 6

    width: 0
    height: 0

    Picture {
        id: winGlow
        anchors.centerIn: avatar
        width: 196
        height: 196
        source: "Seat/glow"

        SequentialAnimation on opacity {
            running: winGlow.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.45; duration: 600 }
            NumberAnimation { from: 0.45; to: 1; duration: 600 }
        }
    }
    Item {
        id: avatar

        // Kept off the felt's lettering, with the name plate.
        readonly property bool seatPanel: true

        x: -width / 2
        y: -height / 2
        width: 128
        height: 128

        Box {
            anchors.fill: parent
            radius: width / 2
            color: Theme.panel
            border.color: Theme.brass
            border.width: 3
        }
        Picture {
            id: avatarImage
            anchors.centerIn: parent
            width: 118
            height: 118
        }
        Box {
            id: blackMask
            anchors.fill: parent
            radius: width / 2
            color: "#A0000000"
        }
        Item {
            id: timeline
            anchors.fill: parent

            Picture {
                id: timerRing
                anchors.centerIn: parent
                width: 150
                height: 150
                source: "Seat/timer"
            }
            Picture {
                id: timerTrail
                anchors.centerIn: parent
                width: 176
                height: 176
                source: "Effect/ring"
            }
        }
    }
    Plate {
        id: namePlate

        // Kept off the felt's lettering, with the portrait.
        readonly property bool seatPanel: true

        x: -width / 2
        y: 58
        width: 196
        height: 68
        radius: Theme.radiusSmall

        FitLabel {
            id: nameText
            x: 10
            y: 2
            width: parent.width - 20
            height: 32
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSmall
            color: Theme.ivory
        }
        FitLabel {
            id: goldText
            x: 10
            y: 32
            width: parent.width - 20
            height: 32
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textNote
            font.weight: Font.Bold
            color: Theme.brassLight
        }
    }
    Picture {
        id: dealerButton
        x: 40
        y: -78
        width: 48
        height: 48
        source: "Badge/dealer"
    }
    CardRow {
        id: cardGroup
        at: seat.cardsAt
        count: seat.cardCount
        cardScale: seat.cardScale
        pitch: seat.cardPitch
    }
    Item {
        id: actionItem
        x: seat.badgeAt.x
        y: seat.badgeAt.y
        z: 3

        Box {
            id: badgeRect
            x: -width / 2
            y: -height / 2
            width: 56
            height: 56
            radius: height / 2
            color: "#E0091416"
            border.color: Theme.edge
            border.width: 1.5

            Picture {
                id: badgeImage
                x: 4
                y: 4
                width: 48
                height: 48
            }
            TextLabel {
                id: moneyText
                x: 58
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.textNote
                font.weight: Font.Bold
                color: Theme.ivory
            }
        }
    }
    Pill {
        id: allInEffect
        x: -width / 2
        y: 14
        z: 3
        height: 44
        minimumWidth: 110
        color: "#E0C8203A"
        text: "ALL IN"
        textSize: Theme.textSmall
    }
    Pill {
        id: handRank
        x: seat.cardsAt.x - width / 2
        y: seat.cardsAt.y + Theme.cardHeight * seat.cardScale / 2 + 2
        z: 4
        height: 44
        textSize: Theme.textSmall
        textColor: Theme.brassLight
        text: handRankText.text

        TextLabel {
            id: handRankText
            visible: false
        }
    }
    Box {
        id: emoticon
        x: seat.emoticonAt.x - width / 2
        y: seat.emoticonAt.y - height / 2
        z: 5
        width: 92
        height: 84
        radius: 30
        color: Theme.ivory
        border.color: Theme.brassDark
        border.width: 2

        Words {
            id: emoticonImage
            anchors.centerIn: parent
            font.pixelSize: 48
        }
    }
}
