// Baccarat: the Player's hand on the left and the Banker's on the right, the wager chosen on a
// plate over them between coups, and the Player and Tie spots below.
import QtQuick
import Quenby

TableFrame {
    id: table

    // From one card's middle to the next, in a hand.
    readonly property real cardPitch: Theme.cardWidth + 16

    title: "Baccarat"
    felt: "teal"
    motto: "Player pays 1 to 1 · Tie pays 7 to 1"
    letteringY: 206

    actions: [
        ActionBar { id: actionBar }
    ]

    // Each hand stays centred on its place as its cards come.
    Item { id: playerHand; x: 700; y: 392; property real pitch: table.cardPitch }
    Item { id: bankerHand; x: 1220; y: 392; property real pitch: table.cardPitch }

    Repeater {
        model: [{ caption: "Player", x: 700 }, { caption: "Banker", x: 1220 }]

        TextLabel {
            required property var modelData

            x: modelData.x - width / 2
            y: 520
            font.family: "EB Garamond"
            font.pixelSize: Theme.textLarge
            font.letterSpacing: 6
            font.capitalization: Font.AllUppercase
            color: Theme.brass
            opacity: 0.8
            text: modelData.caption
        }
    }
    // A point is one figure, so its plate is narrow, and the Tie's pay piles stand between them.
    HandRankLabel { id: playerPoint; x: 700 - width / 2; y: 574; z: 4; slideY: -24; minimumWidth: 112 }
    HandRankLabel { id: bankerPoint; x: 1220 - width / 2; y: 574; z: 4; slideY: -24; minimumWidth: 112 }

    BetSpot { id: playerSpot; at: Qt.point(840, 742); text: "Player"; winSide: -1 }
    BetSpot {
        id: tieSpot
        at: Qt.point(1080, 742)
        text: "Tie"
        winRoom: 420
        winDx: 70 + winRoom / 2
        winChipScale: 0.6
    }

    Plate {
        id: wagerPanel
        x: 960 - width / 2
        // Below the motto, and above the spots' rings.
        y: 272
        z: 5
        width: 960
        height: 408
        color: Theme.night
        visible: false
        readonly property bool feltPanel: true

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            text: "Your Player bet"
        }
        BetSlider {
            id: wagerSlider
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
        }
        Column {
            x: 80
            y: 204
            width: parent.width - 2 * x

            SwitchRow {
                id: tieBet
                text: "Tie bet"
                note: "As much again, paid 7 to 1 on a tie"
            }
            SettingRow {
                id: paceRow
                text: "Deal pace"

                ChoiceRow {
                    id: paceChoice
                    model: ["Each card", "Third cards", "All at once"]
                    prefix: "pace"
                    subject: "Deal pace"
                    textSize: Theme.textNote
                }
            }
        }
    }

    CardLayer {
        id: cardLayer
        z: 2
    }
    ChipLayer {
        id: chipLayer
        z: 3
        winArea: Qt.rect(850, 525, 220, 100)
    }
}
