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
    // A computer's cards turn over at the showdown where they lay, spread wider and drawn a little
    // larger, so that the portrait beside them stays in view; or, where the seat shows down where
    // it was dealt, just as they lie.
    property bool showsDownWhereDealt: false
    property real showdownCardScale: 0.62
    property real showdownPitch: 60
    // Which way the second and later cards slide from the first as the hand is shown down: 1 to
    // the right, -1 to the left.
    property int showdownFan: 1
    readonly property real shownCardScale: showsDownWhereDealt ? cardScale : showdownCardScale
    // A winner's cards grow by this much, away from the portrait, to where the name below them
    // leaves room.
    property real winnerCardGrowth: 1
    // The name of the hand: under the cards, unless the seat says where; left of the portrait, the
    // point is where the name ends.
    readonly property point rankBelowCards: Qt.point(cardsAt.x, cardsAt.y
        + Theme.cardHeight * Math.max(cardScale, shownCardScale * winnerCardGrowth) / 2 + 26)
    property point rankAt: rankBelowCards
    // A seat that respaces keeps the cards it holds centred on its place as more arrive.
    property bool respaces: false
    property int dealt: 0

    width: 0
    height: 0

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
    CardRow {
        id: cardGroup
        at: seat.cardsAt
        count: seat.cardCount
        shown: seat.respaces ? Math.max(1, seat.dealt) : seat.cardCount
        cardScale: seat.cardScale
        pitch: seat.cardPitch
    }
    CardRow {
        id: showdownGroup

        // The hand's edge by the portrait lies where a winner's grown hand has it.
        readonly property real reach: (count - 1) * Math.abs(pitch) + Theme.cardWidth * cardScale

        at: seat.showsDownWhereDealt ? seat.cardsAt
            : Qt.point(seat.cardsAt.x - Math.sign(seat.cardsAt.x) * reach * (seat.winnerCardGrowth - 1) / 2,
                       seat.cardsAt.y)
        count: seat.cardCount
        cardScale: seat.shownCardScale
        pitch: seat.showsDownWhereDealt ? seat.cardPitch : seat.showdownPitch * seat.showdownFan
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
                id: badgeOldImage
                x: 4
                y: 4
                width: 48
                height: 48
            }
            Picture {
                id: badgeImage
                x: 4
                y: 4
                width: 48
                height: 48
            }
            // An amount left standing as the badge closes is cut off short of its rounded end.
            Item {
                width: Math.max(0, parent.width - 8)
                height: parent.height
                clip: true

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
        // Tells the lab's layout checks that this names a hand, which no result may hide; it keeps
        // off the felt's lettering as cards do.
        readonly property bool handName: true
        readonly property bool feltPanel: true
        // Left of the portrait the name ends at `rankAt`, however long it is; elsewhere it is
        // centred there.
        x: seat.rankAt.x < -avatar.width / 2 ? seat.rankAt.x - width : seat.rankAt.x - width / 2
        y: seat.rankAt.y - height / 2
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

        // A long phrase slides back over the portrait rather than past the edge of a 4:3 screen.
        x: Math.max(20 - seat.x, Math.min(seat.emoticonAt.x - width / 2, 1900 - seat.x - width))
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
