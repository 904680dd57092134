// Roulette Poker: nine slots on one hand of five cards from six decks.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TableFrame {
    id: table

    // Each slot's name, caption, what it pays, its suit sign (or -1), and its rectangle.
    readonly property var slots: [
        { name: "spades", caption: "Spades", suit: 0, pays: "2 or more\nof the suit", x: 500, y: 482 },
        { name: "clubs", caption: "Clubs", suit: 1, pays: "2 or more\nof the suit", x: 735, y: 482 },
        { name: "diamonds", caption: "Diamonds", suit: 2, pays: "2 or more\nof the suit", x: 970, y: 482 },
        { name: "hearts", caption: "Hearts", suit: 3, pays: "2 or more\nof the suit", x: 1205, y: 482 },
        { name: "highcard", caption: "High Card", suit: -1, pays: "1 to 1", x: 385, y: 630 },
        { name: "pair", caption: "Pair", suit: -1, pays: "1 to 1", x: 615, y: 630 },
        { name: "twopair", caption: "Two Pair", suit: -1, pays: "13 to 1", x: 845, y: 630 },
        { name: "trips", caption: "Three of a Kind", suit: -1, pays: "20 to 1", x: 1075, y: 630 },
        { name: "straightup", caption: "Straight or Better", suit: -1, pays: "25 to 500 to 1",
          x: 1305, y: 630 }]

    title: "Roulette Poker"
    motto: "Five cards decide every slot"
    letteringY: 176

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent }
    actions: ActionBar { id: actionBar }

    CardRow { id: handCards; at: Qt.point(960, 362); count: 5; outlined: true }
    HandRankLabel { id: userHand; x: 1340; y: 362; z: 4 }

    Item {
        id: board
        anchors.fill: parent

        Repeater {
            model: table.slots

            BoardSlot {
                id: slot

                required property var modelData

                objectName: modelData.name
                x: modelData.x
                y: modelData.y
                width: modelData.suit >= 0 ? 220 : 218
                height: 138
                caption: modelData.caption
                pays: modelData.pays
                showsCaption: modelData.suit < 0
                captionSize: 28
                // A win is written beside the bet, which stays.
                winApart: true
                // Piles keep clear of the next slot's, and of the caption above them.
                chipsLie: "low"
                chipRoom: 200
                chipScale: 0.55
                faceHeight: showsCaption ? captionHeight : suitFace.height

                // The suit's sign beside what it pays, which takes two lines: on one it would be
                // wider than the slot, and under the sign it would leave the piles too little room.
                Row {
                    id: suitFace
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: slot.captionDy
                    visible: slot.modelData.suit >= 0
                    spacing: 10

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 46
                        height: 46
                        source: "Suit/" + Math.max(0, slot.modelData.suit)
                    }
                    TextLabel {
                        objectName: "pays"
                        anchors.verticalCenter: parent.verticalCenter
                        lineHeight: 0.9
                        font.pixelSize: slot.paysSize
                        color: slot.look === "won" ? Theme.ink : Theme.brass
                        text: slot.modelData.pays
                    }
                }
            }
        }
    }
    // Beside the board, where the felt still reaches this far out.
    BoardModes {
        id: boardModes
        x: 1570
        y: 560
        hasDouble: false
    }
    CardLayer {
        id: cardLayer
        z: 2
    }
    ChipLayer {
        id: chipLayer
        z: 3
        winArea: Qt.rect(820, 780, 280, 60)
    }
    // What the round paid back, on the bare felt right of the suit slots and under the hand's
    // name, clear of the bets and of the heap of winnings.
    TextLabel {
        id: boardWin
        z: 5
        x: 1600 - width / 2
        y: 470
        font.pixelSize: Theme.textHuge + 12
        font.weight: Font.ExtraBold
        color: Theme.brassLight
        style: Text.Outline
        styleColor: "#80000000"
    }
}
