// One player's place at a poker table against computer players, for Stud5Seat. It stands with its
// portrait on (x, y); the cards and the badge sit at offsets from it, toward the felt.
pragma ComponentBehavior: Bound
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
    // Where the cards gather at the showdown: over the portrait, fanned away from the place where
    // they lay, so that the name of the hand there stays clear.
    property real showdownCardScale: 0.62
    property real showdownPitch: 60
    property int showdownFan: cardsAt.x > 0 ? -1 : 1
    // How far the first card stands from the portrait's middle, toward the place the cards left.
    property real showdownShift: 0
    // A seat that respaces keeps the cards it holds centred on its place as more arrive.
    property bool respaces: false
    property int dealt: 0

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

            // Two glints that fly off the ring as a turn begins.
            Item {
                id: glare

                property real progress

                anchors.centerIn: parent
                z: 2

                Repeater {
                    model: 2

                    Picture {
                        required property int index
                        readonly property real side: index === 0 ? 1 : -1
                        readonly property real angle: (-90 + side * (18 + 62 * glare.progress)) * Math.PI / 180
                        readonly property real reach: 76 + 30 * glare.progress

                        x: Math.cos(angle) * reach - width / 2
                        y: Math.sin(angle) * reach - height / 2
                        width: 40 + 34 * Math.sin(Math.PI * glare.progress)
                        height: width
                        rotation: 200 * glare.progress * side
                        opacity: Math.sin(Math.PI * glare.progress)
                        source: "Effect/spark"
                        tint: Theme.brassLight
                    }
                }
            }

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
    // Where the cards that this seat deals start from, over the portrait.
    Item {
        id: dealFrom
        x: -width / 2
        y: -height / 2
        width: Theme.cardWidth
        height: Theme.cardHeight
        scale: 0.45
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
        shown: seat.respaces ? Math.max(1, seat.dealt) : seat.cardCount
        cardScale: seat.cardScale
        pitch: seat.cardPitch
    }
    // The first card lies on the portrait's middle, or `showdownShift` from it, and each next one a
    // step further out.
    CardRow {
        id: showdownGroup
        // A seat along the top edge shows its hand a little lower, clear of the edge and of its name.
        at: Qt.point(((seat.cardCount - 1) / 2 * seat.showdownPitch - seat.showdownShift) * seat.showdownFan,
                     seat.y < 300 ? -8 : -18)
        count: seat.cardCount
        cardScale: seat.showdownCardScale
        pitch: seat.showdownPitch * seat.showdownFan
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
            // The amount shows only as far as the badge has opened, never past its edge.
            clip: true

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
        // Tells the lab's layout checks that this names a hand, which no result may hide.
        readonly property bool handName: true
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

        // Besides its faces the seat says a word or two; `phrase` is set for each picture.
        property bool hasPhrases: true
        property bool phrase: false

        x: seat.emoticonAt.x - width / 2
        y: seat.emoticonAt.y - height / 2
        z: 5
        width: phrase ? Math.max(92, emoticonImage.implicitWidth + 40) : 92
        height: phrase ? 64 : 84
        radius: phrase ? height / 2 : 30
        color: Theme.ivory
        border.color: Theme.brassDark
        border.width: 2

        Words {
            id: emoticonImage
            anchors.centerIn: parent
            font.family: emoticon.phrase ? "EB Garamond" : "Inter"
            font.pixelSize: emoticon.phrase ? 30 : 48
            font.weight: emoticon.phrase ? Font.Bold : Font.Normal
            font.italic: emoticon.phrase
            color: Theme.ink
        }
    }
}
