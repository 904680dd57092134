// Texas Hold'em against computer players, with five seats or seven.
import QtQuick
import Quenby

PokerTable {
    id: table

    property bool sevenSeats: true

    readonly property var fiveSeats: [
        { x: 560, y: 800, cards: Qt.point(320, -8), badge: Qt.point(0, -122) },
        { x: 250, y: 520, cards: Qt.point(180, -10), badge: Qt.point(180, -120) },
        { x: 700, y: 178, cards: Qt.point(-190, 0), badge: Qt.point(0, 150), emoticon: Qt.point(-150, 110) },
        { x: 1220, y: 178, cards: Qt.point(190, 0), badge: Qt.point(0, 150), emoticon: Qt.point(150, 110) },
        { x: 1670, y: 520, cards: Qt.point(-180, -10), badge: Qt.point(-180, -120), emoticon: Qt.point(-80, -110) }
    ]
    readonly property var allSeats: [
        { x: 560, y: 800, cards: Qt.point(320, -8), badge: Qt.point(0, -122) },
        { x: 250, y: 640, cards: Qt.point(180, -20), badge: Qt.point(170, -118) },
        { x: 250, y: 370, cards: Qt.point(180, 0), badge: Qt.point(180, 100) },
        { x: 700, y: 178, cards: Qt.point(-190, 0), badge: Qt.point(0, 150), emoticon: Qt.point(-150, 110) },
        { x: 1220, y: 178, cards: Qt.point(190, 0), badge: Qt.point(0, 150), emoticon: Qt.point(150, 110) },
        { x: 1670, y: 370, cards: Qt.point(-180, 0), badge: Qt.point(-180, 100), emoticon: Qt.point(-80, -110) },
        { x: 1670, y: 640, cards: Qt.point(-180, -20), badge: Qt.point(-170, -118), emoticon: Qt.point(-80, -110) }
    ]

    title: "Texas Hold'em"
    motto: "No limit, against the computer players"
    layout: sevenSeats ? allSeats : fiveSeats
    seatCount: 7
}
