// A poker table against computer players: its seats round the felt, the board, the pot, the
// human's buttons and the raise panel. A table gives the places of its seats, each with where its
// cards, its badge and its pictures stand from its portrait.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TableFrame {
    id: table

    // One entry a seat: { x, y, cards: point, badge: point, emoticon: point, rank: point,
    // respace: bool, fan: 1 or -1 }, each point an offset from the portrait's middle; `fan` is the
    // way a hand shown down spreads from its first card.
    property var layout: []
    property int seatCount: layout.length
    property int holeCount: 2
    property real seatCardScale: 0.6
    property real seatCardPitch: Theme.cardWidth * seatCardScale + 6
    property real humanCardScale: 0.85
    property real humanCardPitch: Theme.cardWidth * humanCardScale + 10
    property bool hasBoard: true
    // The top seats sit low enough for a winner's glow and a turn's ring to clear the top bar; the
    // board stands under their badges and above the lettering, the pot between their name plates.
    property point boardAt: Qt.point(960, 460)
    property real boardScale: 0.72
    property point potAt: Qt.point(960, 300)
    // The winner of a pot is shown over a dimmed table.
    property bool dimsForWinner: hasBoard
    // Whether a computer's hand turns over at the showdown just where it was dealt; otherwise it
    // gathers and spreads out beside the portrait.
    property bool showsDownWhereDealt: false
    property real showdownCardScale: 0.62
    property real showdownPitch: 60
    // How much larger the winner's cards grow while he is shown over the dimmed table.
    property real winnerCardGrowth: 1

    // While a panel or a message covers the table, the human's time for his turn stands still.
    readonly property bool covered: Backdrops.shown > 0

    felt: "green"
    hasPayPanel: false
    // Under the board, with room below for the human's seat and cards on the felt.
    letteringY: 600
    actions: ActionBar { id: actionBar }

    Repeater {
        model: table.seatCount

        PokerSeat {
            id: seatView

            required property int index
            // A seat beyond the layout waits, hidden, where the first one sits.
            readonly property var spot: table.layout[index] ?? table.layout[0]

            objectName: "seat" + index
            x: spot.x
            y: spot.y
            cardsAt: spot.cards
            badgeAt: spot.badge
            emoticonAt: spot.emoticon ?? Qt.point(80, -110)
            rankAt: spot.rank ?? seatView.rankBelowCards
            respaces: spot.respace ?? false
            cardCount: table.holeCount
            cardScale: index === 0 ? table.humanCardScale : table.seatCardScale
            cardPitch: index === 0 ? table.humanCardPitch : table.seatCardPitch
            showsDownWhereDealt: table.showsDownWhereDealt
            showdownCardScale: table.showdownCardScale
            showdownPitch: table.showdownPitch
            showdownFan: spot.fan ?? 1
            winnerCardGrowth: table.winnerCardGrowth
        }
    }
    // Under the winner's seat and every card, over the rest of the table.
    Rectangle {
        id: resultMask
        x: -1200
        y: -600
        z: 1
        width: 1920 + 2400
        height: 1080 + 1200
        color: "#B0040809"
        visible: false
    }
    CardRow {
        id: boardCards
        z: 3
        at: table.boardAt
        count: table.hasBoard ? 5 : 0
        cardScale: table.boardScale
        outlined: true
    }
    PokerPot {
        id: pot
        z: 3
        x: table.potAt.x
        y: table.potAt.y
    }
    CardLayer {
        id: cardLayer
        z: 3
        shoeAt: Qt.point(1800, 190)
        discardAt: Qt.point(1615, 190)
    }
    // Over the foot of the board, where the human sees the board's faces and his own cards.
    PokerRaisePanel {
        id: raisePanel
        x: 960 - width / 2
        y: 496
        z: 10
    }
}
