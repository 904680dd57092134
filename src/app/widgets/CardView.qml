// One playing card, for the CardView class.
import QtQuick
import Quenby

Item {
    id: card

    // Canvas units of the card's left edge that the card lying over it leaves in sight; 0 when
    // nothing covers it.
    property real badgeRoom: 0
    readonly property bool badgesInside: badgeRoom > 0
    readonly property real badgeInset: 3
    readonly property real badgeHeight: 32
    readonly property int badgeTextSize: 20

    // A badge fits its word, and inside the edge in sight where the card is covered.
    function badgeWidth(words: real): real {
        const natural = Math.max(words + 14, 2 * badgeHeight)
        return badgesInside ? Math.min(natural, badgeRoom - 2 * badgeInset) : natural
    }

    objectName: "card"
    width: Theme.cardWidth
    height: Theme.cardHeight

    Picture {
        anchors.centerIn: parent
        source: "Card/shadow"
    }
    Picture {
        id: userFrame
        anchors.centerIn: parent
        visible: false
        source: "Card/frameUser"
    }
    Picture {
        id: enemyFrame
        anchors.centerIn: parent
        visible: false
        source: "Card/frameEnemy"
    }
    Picture {
        id: cardFace
        anchors.fill: parent
        source: "cardBack/cardBack"
    }
    // A word over the card's head and one at its foot, as large on screen however small the card
    // is drawn. Where the card over this one leaves only its left edge in sight (`badgeRoom`
    // canvas units of it), both stand inside that edge, under the corner's rank and suit.
    Plate {
        id: cardBadge

        readonly property real shrink: 1 / Math.max(card.scale, 0.1)

        x: card.badgesInside ? card.badgeInset * shrink : (card.width - width * shrink) / 2
        // Under the corner, or as far down as the foot's badge leaves room for.
        y: card.badgesInside ? Math.min(card.height * 0.5, cardFootBadge.visible
                                        ? cardFootBadge.y - (height + 3) * shrink : card.height)
                             : -height / 2 * shrink
        z: 2
        visible: false
        width: card.badgeWidth(cardBadgeTextWords.advanceWidth)
        height: card.badgeHeight
        radius: height / 2
        scale: shrink
        transformOrigin: Item.TopLeft
        color: Theme.brassDark

        TextMetrics {
            id: cardBadgeTextWords
            font: cardBadgeText.font
            text: cardBadgeText.text
        }
        FitLabel {
            id: cardBadgeText
            anchors.centerIn: parent
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: card.badgeTextSize
            font.weight: Font.Bold
            color: Theme.ivory
        }
    }
    Plate {
        id: cardFootBadge

        readonly property real shrink: 1 / Math.max(card.scale, 0.1)

        x: card.badgesInside ? card.badgeInset * shrink : (card.width - width * shrink) / 2
        y: card.badgesInside ? card.height - (height + card.badgeInset) * shrink
                             : card.height - height / 2 * shrink
        z: 2
        visible: false
        width: card.badgeWidth(cardFootBadgeTextWords.advanceWidth)
        height: card.badgeHeight
        radius: height / 2
        scale: shrink
        transformOrigin: Item.TopLeft
        color: "#2F6FA8"

        TextMetrics {
            id: cardFootBadgeTextWords
            font: cardFootBadgeText.font
            text: cardFootBadgeText.text
        }
        FitLabel {
            id: cardFootBadgeText
            anchors.centerIn: parent
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: card.badgeTextSize
            font.weight: Font.Bold
            color: Theme.ivory
        }
    }
}
