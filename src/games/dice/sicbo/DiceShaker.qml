// The roll, for SicboDiceShaker: a black mask over the table, the plate, the cup that covers the
// dice and is shaken, a flash as it lifts, and the panel that shows the faces and their total.
import QtQuick
import Quenby

Item {
    id: shaker

    anchors.fill: parent

    Rectangle {
        id: blackOut
        x: -1000
        y: -1000
        width: parent.width + 2000
        height: parent.height + 2000
        color: "#D8000000"
        visible: false

        TapArea {
            anchors.fill: parent
            text: "Dice rolling"
        }
    }
    // The dice are thrown on the bare felt under the board, between the buttons that remove and
    // double bets, and lie there through the payout clear of every slot.
    Item {
        id: shakerGroup
        x: 960
        y: 720
        visible: false

        Box {
            id: plate
            x: -190
            y: 40
            width: 380
            height: 100
            radius: 50
            gradient: Gradient {
                GradientStop { position: 0; color: "#F1E2B8" }
                GradientStop { position: 1; color: "#A8874A" }
            }
            border.color: Theme.brassDark
            border.width: 3
        }
        Row {
            id: diceRow
            // Room for the dice to lie turned without touching.
            x: -124
            y: 28
            spacing: 28

            DieFace { id: die0; value: 1 }
            DieFace { id: die1; value: 1 }
            DieFace { id: die2; value: 1 }
        }
        Box {
            id: glass
            x: -150
            y: -150
            width: 300
            height: 240
            radius: 140
            color: "#33DDF4FF"
            border.color: "#88FFFFFF"
            border.width: 2
            visible: false
        }
        Item {
            id: cup
            x: 0
            y: 0
            visible: false

            Box {
                x: -130
                y: -230
                width: 260
                height: 290
                radius: 110
                gradient: Gradient {
                    GradientStop { position: 0; color: "#8E1B2C" }
                    GradientStop { position: 0.55; color: "#C8203A" }
                    GradientStop { position: 1; color: "#5E0F1C" }
                }
                border.color: Theme.brass
                border.width: 4
            }
            Box {
                x: -150
                y: 30
                width: 300
                height: 44
                radius: 22
                gradient: Theme.gold
            }
            Box {
                x: -34
                y: -262
                width: 68
                height: 44
                radius: 22
                gradient: Theme.gold
            }
        }
        Burst {
            id: flash
            x: 0
            y: 40
            count: 24
            reach: 420
            pictures: ["Effect/spark", "Effect/star", "Effect/spark"]
        }
    }
    Rectangle {
        id: lightning
        x: -1000
        y: -1000
        width: parent.width + 2000
        height: parent.height + 2000
        color: "#FFFFFF"
        opacity: 0
        visible: false
    }
    // Above the bets' pills on the board's top row.
    Plate {
        id: resultPanel
        x: 1460
        y: 108
        width: 380
        height: 120
        visible: false

        Row {
            id: resultDice
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            spacing: 16

            DieFace { id: result0; width: 54 }
            DieFace { id: result1; width: 54 }
            DieFace { id: result2; width: 54 }
        }
        FitLabel {
            id: resultTotal
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: 210
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            color: Theme.brassLight
        }
    }
}
