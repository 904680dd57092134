// Texas Hold'em against computer players, with five seats or seven.
import QtQuick
import Quenby

PokerTable {
    id: table

    property bool sevenSeats: true

    // Each badge keeps clear of every other, of the cards, the names, the board and the pot, a side
    // seat's under its cards, and each seat's pictures of the badges and cards of its own and its
    // neighbours'. The human sits
    // on the felt before the lettering, his cards and his hand's name to his right; a computer
    // shows his hand where he holds it, beside his portrait. The right side seat of five names his
    // hand under the outer half of his cards, clear of the lettering's last letters.
    readonly property var human: ({ x: 720, y: 728, cards: Qt.point(208, 32), badge: Qt.point(-220, 12),
                                    rank: Qt.point(510, 32), emoticon: Qt.point(-230, -90) })
    readonly property var fiveSeats: [
        human,
        { x: 230, y: 520, cards: Qt.point(190, -10), badge: Qt.point(190, 78), emoticon: Qt.point(-30, -110), fan: -1 },
        { x: 700, y: 200, cards: Qt.point(-190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0), fan: -1 },
        { x: 1220, y: 200, cards: Qt.point(190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1690, y: 520, cards: Qt.point(-190, -10), badge: Qt.point(-190, 78), emoticon: Qt.point(30, -110),
          rank: Qt.point(-95, 77) }
    ]
    // With two seats down each side, each side seat speaks beside its portrait, toward the
    // screen's edge.
    readonly property var allSeats: [
        human,
        { x: 230, y: 600, cards: Qt.point(190, -10), badge: Qt.point(190, 78), emoticon: Qt.point(-140, 0), fan: -1 },
        { x: 230, y: 380, cards: Qt.point(190, -10), badge: Qt.point(190, 78), emoticon: Qt.point(-140, 0), fan: -1 },
        { x: 700, y: 200, cards: Qt.point(-190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1220, y: 200, cards: Qt.point(190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0), fan: -1 },
        { x: 1690, y: 380, cards: Qt.point(-190, -10), badge: Qt.point(-190, 78), emoticon: Qt.point(140, 0) },
        { x: 1690, y: 600, cards: Qt.point(-190, -10), badge: Qt.point(-190, 78), emoticon: Qt.point(140, 0) }
    ]

    // Two cards shown down: the second slides 60 from the first, to the left at the left seats of
    // five, at the two lower left seats of seven and at its top right seat; for a winner they grow
    // by a fifth, to 0.62 and 72 apart.
    showdownCardScale: 0.62 / 1.2
    showdownPitch: 60
    winnerCardGrowth: 1.2
    title: "Texas Hold'em"
    motto: "No limit, against the computer players"
    layout: sevenSeats ? allSeats : fiveSeats
    seatCount: 7
}
