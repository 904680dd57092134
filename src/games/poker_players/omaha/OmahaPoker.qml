// Omaha against computer players, with five seats or seven: four hole cards a seat, and the
// human's low beside the board.
import QtQuick
import Quenby

PokerTable {
    id: table

    property bool sevenSeats: true

    readonly property var fiveSeats: [
        { x: 520, y: 800, cards: Qt.point(330, -8), badge: Qt.point(0, -122) },
        { x: 230, y: 520, cards: Qt.point(200, -10), badge: Qt.point(200, -126) },
        { x: 700, y: 178, cards: Qt.point(-230, 0), badge: Qt.point(0, 150), emoticon: Qt.point(-150, 110) },
        { x: 1220, y: 178, cards: Qt.point(230, 0), badge: Qt.point(0, 150), emoticon: Qt.point(150, 110) },
        { x: 1690, y: 520, cards: Qt.point(-200, -10), badge: Qt.point(-200, -126), emoticon: Qt.point(-80, -110) }
    ]
    readonly property var allSeats: [
        { x: 520, y: 800, cards: Qt.point(330, -8), badge: Qt.point(0, -122) },
        { x: 230, y: 650, cards: Qt.point(200, -20), badge: Qt.point(200, -130) },
        { x: 230, y: 360, cards: Qt.point(200, 0), badge: Qt.point(200, 104) },
        { x: 700, y: 178, cards: Qt.point(-230, 0), badge: Qt.point(0, 150), emoticon: Qt.point(-150, 110) },
        { x: 1220, y: 178, cards: Qt.point(230, 0), badge: Qt.point(0, 150), emoticon: Qt.point(150, 110) },
        { x: 1690, y: 360, cards: Qt.point(-200, 0), badge: Qt.point(-200, 104), emoticon: Qt.point(-80, -110) },
        { x: 1690, y: 650, cards: Qt.point(-200, -20), badge: Qt.point(-200, -130), emoticon: Qt.point(-80, -110) }
    ]

    title: "Omaha"
    motto: "High and low, against the computer players"
    layout: sevenSeats ? allSeats : fiveSeats
    seatCount: 7
    holeCount: 4
    seatCardScale: 0.5
    seatCardPitch: Theme.cardWidth * seatCardScale * 0.62
    humanCardScale: 0.8
    humanCardPitch: Theme.cardWidth * humanCardScale * 0.78
    showdownPitch: 48

    OmahaLowPanel {
        id: lowPanel
        z: 4
        x: 1330
        y: 700
        visible: false
    }
}
