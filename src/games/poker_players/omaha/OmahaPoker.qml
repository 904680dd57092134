// Omaha against computer players, with five seats or seven: four hole cards a seat, and the
// human's low beside the board.
import QtQuick
import Quenby

PokerTable {
    id: table

    property bool sevenSeats: true
    // Whether the hands now dealt split each pot between the best high and the best low.
    property bool highLow: true

    // Laid out as Hold'em's seats, the four cards a seat a little wider. The two seats at the top
    // hold them a little nearer, so that the right one's keep clear of the discard tray; the
    // upper right seat of seven shows its hand below the shoe and the discards.
    readonly property var fiveSeats: [
        { x: 520, y: 800, cards: Qt.point(330, -8), badge: Qt.point(0, -122) },
        { x: 230, y: 520, cards: Qt.point(200, -10), badge: Qt.point(200, -126), emoticon: Qt.point(-30, -110) },
        { x: 700, y: 178, cards: Qt.point(-214, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1220, y: 178, cards: Qt.point(214, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1690, y: 520, cards: Qt.point(-200, -10), badge: Qt.point(-200, -126), emoticon: Qt.point(30, -110) }
    ]
    readonly property var allSeats: [
        { x: 520, y: 800, cards: Qt.point(330, -8), badge: Qt.point(80, -122) },
        { x: 230, y: 660, cards: Qt.point(190, -30), badge: Qt.point(190, -135), emoticon: Qt.point(-30, -110) },
        { x: 230, y: 376, cards: Qt.point(200, 0), badge: Qt.point(200, 95), emoticon: Qt.point(40, -110) },
        { x: 700, y: 178, cards: Qt.point(-214, 0), badge: Qt.point(0, 160), emoticon: Qt.point(150, 0) },
        { x: 1220, y: 178, cards: Qt.point(214, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-150, 0) },
        { x: 1690, y: 376, cards: Qt.point(-200, 0), badge: Qt.point(-200, 95), emoticon: Qt.point(125, 15) },
        { x: 1690, y: 660, cards: Qt.point(-190, -30), badge: Qt.point(-190, -135), emoticon: Qt.point(30, -110) }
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
    // Four cards shown down leave each one's left edge wide enough for its badge; they stand a
    // little toward the felt, so that the outer seats' keep on the screen.
    showdownPitch: 62
    showdownShift: 24

    // Between the human's cards and the lower right seat, whether five seats or seven.
    OmahaLowPanel {
        id: lowPanel
        z: 4
        x: 1110
        y: 700
        visible: false
    }
}
