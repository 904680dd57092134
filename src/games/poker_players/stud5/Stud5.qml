// Five Card Stud against computer players: up to five seats, five cards each.
import QtQuick
import Quenby

PokerTable {
    id: table

    title: "Five Card Stud"
    motto: "One card down, and the table sees the rest"
    hasBoard: false
    holeCount: 5
    seatCardScale: 0.5
    seatCardPitch: 50
    humanCardScale: 0.8
    humanCardPitch: 122
    potAt: Qt.point(960, 372)
    // The side seats' badges stand under their cards, clear of the top seats' badges under their
    // names; each seat speaks where it covers no badge, no cards and no neighbour's words.
    layout: [
        { x: 520, y: 800, cards: Qt.point(370, -8), badge: Qt.point(0, -122) },
        { x: 200, y: 470, cards: Qt.point(280, -10), badge: Qt.point(280, 75), respace: true },
        { x: 540, y: 178, cards: Qt.point(270, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-190, 10), respace: true },
        { x: 1380, y: 178, cards: Qt.point(-270, 0), badge: Qt.point(0, 160), emoticon: Qt.point(170, 150) },
        { x: 1720, y: 470, cards: Qt.point(-280, -10), badge: Qt.point(-280, 75), emoticon: Qt.point(40, -110) }
    ]

    StudCardChoice {
        id: chooseCardPanel
        x: 960 - width / 2
        // Under the pot's amount.
        y: 456
        z: 10
    }
}
