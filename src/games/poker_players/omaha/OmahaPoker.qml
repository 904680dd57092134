// Omaha against computer players, with five seats or seven: four hole cards a seat, and the
// human's low beside the board.
import QtQuick
import Quenby

PokerTable {
    id: table

    property bool sevenSeats: true
    // Whether the hands now dealt split each pot between the best high and the best low.
    property bool highLow: true

    // Laid out as Hold'em's seats, the four cards a seat a little wider. The top right seat sits a
    // little nearer the middle, so that its hand keeps clear of the discard tray, and no nearer
    // than the pot's chips allow; the human's low stands to the right of his cards, and his hand's
    // name to the left of his portrait. The side seats of five name their hands over their cards,
    // clear of the lettering however long a low's name runs.
    readonly property var human: ({ x: 720, y: 728, cards: Qt.point(271, 32), badge: Qt.point(-220, 12),
                                    rank: Qt.point(-110, 66), emoticon: Qt.point(-230, -90) })
    readonly property var fiveSeats: [
        human,
        { x: 230, y: 520, cards: Qt.point(205, -10), badge: Qt.point(205, 73), emoticon: Qt.point(-30, -110),
          rank: Qt.point(205, -95) },
        { x: 700, y: 200, cards: Qt.point(-205, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1190, y: 200, cards: Qt.point(205, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1690, y: 520, cards: Qt.point(-205, -10), badge: Qt.point(-205, 73), emoticon: Qt.point(30, -110),
          rank: Qt.point(-95, -95) }
    ]
    // The lower side seats of seven sit nearer the edge and hold their cards close to the portrait,
    // so that a winner's hand, grown where it lies, keeps clear of the lettering.
    readonly property var allSeats: [
        human,
        { x: 200, y: 600, cards: Qt.point(176, -10), badge: Qt.point(176, 73), emoticon: Qt.point(-140, 0) },
        { x: 230, y: 380, cards: Qt.point(205, -10), badge: Qt.point(205, 73), emoticon: Qt.point(-140, 0) },
        { x: 700, y: 200, cards: Qt.point(-205, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1190, y: 200, cards: Qt.point(205, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1690, y: 380, cards: Qt.point(-205, -10), badge: Qt.point(-205, 73), emoticon: Qt.point(140, 0) },
        { x: 1720, y: 600, cards: Qt.point(-176, -10), badge: Qt.point(-176, 73), emoticon: Qt.point(140, 0) }
    ]

    title: "Omaha Poker"
    motto: highLow ? "High and low, against the computer players" : "High only, against the computer players"
    layout: sevenSeats ? allSeats : fiveSeats
    seatCount: 7
    holeCount: 4
    seatCardScale: 0.5
    seatCardPitch: Theme.cardWidth * seatCardScale * 0.62
    humanCardScale: 0.8
    humanCardPitch: Theme.cardWidth * humanCardScale * 0.78
    // A hand shown down turns over where it lies; a winner's grows by a fifth.
    showsDownWhereDealt: true
    winnerCardGrowth: 1.2

    // Right of the human's cards, clear of them once they grow for a winner, under the lower
    // right seat's hand, whether five seats or seven.
    OmahaLowPanel {
        id: lowPanel
        z: 4
        x: 1265
        y: 702
        visible: false
    }
}
