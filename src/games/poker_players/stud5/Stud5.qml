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
    humanCardPitch: 116
    // Stud hands are shown where they lie.
    showdownCardScale: seatCardScale
    potAt: Qt.point(960, 372)
    // The human sits on the felt before the lettering, his five cards to his right and his hand's
    // name to his left. The side seats' badges stand beside their cards, toward the pot, clear of
    // the top seats' badges under their names; each seat speaks where it covers no badge, no cards
    // and no neighbour's words.
    layout: [
        { x: 720, y: 728, cards: Qt.point(372, 32), badge: Qt.point(-220, 12), rank: Qt.point(-110, 66),
          emoticon: Qt.point(-230, -90) },
        { x: 200, y: 430, cards: Qt.point(280, -10), badge: Qt.point(430, -10), respace: true },
        { x: 540, y: 200, cards: Qt.point(270, 0), badge: Qt.point(0, 160), emoticon: Qt.point(-190, 10), respace: true },
        { x: 1380, y: 200, cards: Qt.point(-270, 0), badge: Qt.point(0, 160), emoticon: Qt.point(170, 150) },
        { x: 1720, y: 430, cards: Qt.point(-280, -10), badge: Qt.point(-520, -10), emoticon: Qt.point(40, -110) }
    ]

    StudCardChoice {
        id: chooseCardPanel
        x: 960 - width / 2
        // Under the pot's amount.
        y: 456
        z: 10
    }
}
