// Casino Hi-Lo: the face-up card and the next one beside it, the multipliers of the face-up card on
// their right, the hand's running stake and streak on their left, and the ante below.
import QtQuick
import Quenby

SpotTable {
    id: table

    felt: "teal"
    title: "Casino Hi-Lo"
    motto: "Higher or lower, card after card"
    letteringY: 206
    // The winnings of the hand stand beside the ante; this is only for stray piles.
    winArea: Qt.rect(1286, 640, 200, 100)

    jackpot: JackpotPanel { id: jackpotPanel; anchors.centerIn: parent; visible: false }

    CardPlace { id: faceUpCard; x: 830 - width / 2; y: 396 - height / 2; scale: 1.1 }
    CardPlace { id: faceDownCard; x: 1090 - width / 2; y: 396 - height / 2; scale: 1.1 }
    Repeater {
        model: [{ caption: "Face up", x: 830 }, { caption: "Next card", x: 1090 }]

        TextLabel {
            required property var modelData

            x: modelData.x - width / 2
            y: 522
            font.family: "EB Garamond"
            font.pixelSize: Theme.textNote + 2
            font.letterSpacing: 4
            font.capitalization: Font.AllUppercase
            color: Theme.brass
            opacity: 0.8
            text: modelData.caption
        }
    }

    // What the face-up card pays on each guess.
    Plate {
        id: multiplierPanel
        x: 1250
        y: 300
        width: 250
        height: 196
        visible: false

        Column {
            anchors.centerIn: parent
            spacing: 10

            Repeater {
                model: [{ name: "highMultiplier", caption: "Higher", glyph: "▲", tint: "#35C27A" },
                        { name: "lowMultiplier", caption: "Lower", glyph: "▼", tint: "#E5404F" }]

                Row {
                    id: multiplierRow

                    required property var modelData

                    spacing: 12

                    TextLabel {
                        width: 30
                        anchors.verticalCenter: parent.verticalCenter
                        color: multiplierRow.modelData.tint
                        font.pixelSize: Theme.textBody
                        text: multiplierRow.modelData.glyph
                    }
                    Column {
                        TextLabel {
                            color: Theme.muted
                            font.pixelSize: Theme.textSmall
                            text: multiplierRow.modelData.caption
                        }
                        TextLabel {
                            objectName: multiplierRow.modelData.name
                            color: Theme.brassLight
                            font.pixelSize: Theme.textLarge
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }

    // The hand so far.
    Plate {
        id: handFigures
        x: 420
        y: 300
        width: 260
        height: 196
        visible: false

        Column {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x
            spacing: 6

            Repeater {
                model: [{ name: "runningStake", caption: "Stake" },
                        { name: "streak", caption: "Streak" },
                        { name: "bestStreak", caption: "Best streak" }]

                Item {
                    id: figureRow

                    required property var modelData

                    width: parent.width
                    height: 50

                    TextLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.muted
                        font.pixelSize: Theme.textSmall
                        text: figureRow.modelData.caption
                    }
                    FitLabel {
                        objectName: figureRow.modelData.name
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 130
                        horizontalAlignment: Text.AlignRight
                        color: Theme.brassLight
                        font.pixelSize: Theme.textBody
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    MessageLabel { id: guessText; x: 960 - width / 2; y: 566; z: 5 }

    BetSpot { id: anteSpot; at: Qt.point(960, 742); text: "Ante" }
    // Each guess's winnings appear on the dealer's side and slide across to the player's.
    Item { id: dealerWinPile; x: 1180; y: 610 }
    Item { id: userWinPile; x: 1180; y: 742 }
    BetSpot { id: wonSpot; at: Qt.point(1180, 742); text: "Won"; side: true }
}
