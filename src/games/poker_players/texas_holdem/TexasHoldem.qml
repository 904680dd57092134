// Texas Hold'em against computer players, with five seats or seven.
import QtQuick
import Quenby

PokerTable {
    id: table

    property bool sevenSeats: true

    // Each badge keeps clear of every other, of the cards, the names, the board and the pot, and
    // each seat's pictures of the badges and cards of its own and its neighbours'.
    readonly property var fiveSeats: [
        { x: 560, y: 800, cards: Qt.point(320, -8), badge: Qt.point(0, -122) },
        { x: 250, y: 520, cards: Qt.point(180, -10), badge: Qt.point(180, -120), emoticon: Qt.point(-30, -110) },
        { x: 700, y: 178, cards: Qt.point(-190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1220, y: 178, cards: Qt.point(190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1670, y: 520, cards: Qt.point(-180, -10), badge: Qt.point(-180, -120), emoticon: Qt.point(30, -110) }
    ]
    // With two seats down each side, the lower seat's badge stands over its cards and the upper
    // seat's under them, and the human's moves off the cards of the seat beside him. The upper
    // right seat speaks beside its portrait, and shows its hand over it, below the shoe and the
    // discards.
    readonly property var allSeats: [
        { x: 560, y: 800, cards: Qt.point(320, -8), badge: Qt.point(40, -122) },
        { x: 250, y: 660, cards: Qt.point(180, -40), badge: Qt.point(180, -135), emoticon: Qt.point(-30, -110) },
        { x: 250, y: 376, cards: Qt.point(180, 0), badge: Qt.point(180, 95), emoticon: Qt.point(40, -110) },
        { x: 700, y: 178, cards: Qt.point(-190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1220, y: 178, cards: Qt.point(190, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1670, y: 376, cards: Qt.point(-180, 0), badge: Qt.point(-180, 95), emoticon: Qt.point(125, 15) },
        { x: 1670, y: 660, cards: Qt.point(-180, -40), badge: Qt.point(-180, -135), emoticon: Qt.point(30, -110) }
    ]

    title: "Texas Hold'em"
    motto: "No limit, against the computer players"
    layout: sevenSeats ? allSeats : fiveSeats
    seatCount: 7
}
