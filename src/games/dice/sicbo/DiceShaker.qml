// The roll, for SicboDiceShaker: a black mask over the table, the plate, the cup that covers the
// dice and is shaken, a flash as it lifts, and the panel that shows the faces and their total.
pragma ComponentBehavior: Bound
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
        // The shaker turns about the middle of the cup on its plate.
        y: 620
        visible: false

        Box {
            id: plate
            x: -190
            y: 140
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
        // The light over the dice as the cup lifts: a warm glow that comes up with its
        // intensity, and the shadow it throws under the dice.
        Item {
            id: light

            property real intensity
            property real shadow

            y: 100
            visible: false

            Rectangle {
                x: -170
                y: 70
                width: 340
                height: 60
                radius: 30
                color: "#000000"
                opacity: 0.45 * Math.max(0, Math.min(1, light.shadow))
            }
            // One soft patch of light, brightest over the dice and fading smoothly to its rim.
            Picture {
                x: -380
                y: -264
                width: 760
                height: 608
                opacity: 0.62 * Math.max(0, Math.min(1, light.intensity))
                fillMode: Picture.Stretch
                source: "Effect/glow"
                tint: "#FFF3C8"
            }
        }
        Row {
            id: diceRow
            // Room for the dice to lie turned without touching.
            x: -124
            y: 128
            spacing: 28

            DieFace { id: die0; value: 1 }
            DieFace { id: die1; value: 1 }
            DieFace { id: die2; value: 1 }
        }
        Box {
            id: glass
            x: -150
            y: -50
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
            y: 100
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
        // Sparks thrown up from the dice in a cone `cone` degrees either side of upright. Each
        // leaves at the `speed` of its moment and keeps it for its short life, so a slowing
        // stream leaves the sparks already out to finish their flight.
        Item {
            id: sparks

            property real cone: 1
            property real speed: 20
            property real clock
            readonly property real life: 0.6
            // Canvas units a spark flies in a second for each unit of speed.
            readonly property real reach: 24

            y: 160
            visible: false

            Repeater {
                model: 36

                Picture {
                    id: spark

                    required property int index
                    readonly property real start: spark.index / 36 * sparks.life
                    readonly property int round: Math.floor((sparks.clock - spark.start) / sparks.life)
                    readonly property real age: sparks.clock - spark.start - spark.round * sparks.life
                    property real leftAt: 0
                    property real heading: 0

                    onRoundChanged: {
                        spark.leftAt = Math.max(0, sparks.speed);
                        // Steps of irrational size spread the sparks evenly over the cone.
                        spark.heading = ((spark.index * 0.618 + spark.round * 0.382) % 1 * 2 - 1) * sparks.cone
                                  * Math.PI / 180;
                    }

                    visible: spark.round >= 0 && spark.leftAt > 0
                    x: Math.sin(spark.heading) * spark.leftAt * sparks.reach * spark.age - width / 2
                    y: -Math.cos(spark.heading) * spark.leftAt * sparks.reach * spark.age - height / 2
                    width: 22 + spark.index % 3 * 10
                    height: width
                    opacity: 1 - spark.age / sparks.life
                    source: spark.index % 2 ? "Effect/spark" : "Effect/star"
                }
            }
        }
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
