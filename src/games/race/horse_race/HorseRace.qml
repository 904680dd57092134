// The Horse Race: four aces race along their lanes, a step for each card of their suit.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TableFrame {
    id: table

    // The middle of each lane, from the top: spades, clubs, diamonds, hearts.
    readonly property var laneY: [306, 410, 514, 618]
    readonly property real restX: 372
    // Each lane begins with its suit's sign, left of the horse at rest.
    readonly property real laneX: restX - 128
    readonly property real signX: (laneX + restX - Theme.cardWidth * cardScale / 2) / 2
    readonly property real startX: 486
    readonly property real step: 118
    readonly property real finishX: startX + 7 * step + 64
    readonly property real cardScale: 0.46
    readonly property var suitNames: ["Spades", "Clubs", "Diamonds", "Hearts"]
    // The bets stand just below the lanes, so that the stakes written under the outer ones stay on
    // the felt where it curves up. A bet's stacks share its ring; its winnings stand in its lane,
    // a stack for each time the horse pays, in a row as wide as seven.
    readonly property real spotY: laneY[3] + 110
    readonly property real winX: startX + 3 * step
    readonly property real winChipScale: 0.72
    readonly property real winRoom: 7 * Theme.chipSize * winChipScale

    title: "Horse Race"
    felt: "teal"
    lettering: "Horse Race"
    motto: "The first suit to eight cards wins"
    letteringY: 178
    hasPayPanel: false

    actions: ActionBar { id: actionBar }

    Item {
        id: lanes
        anchors.fill: parent

        Repeater {
            model: 4

            Item {
                id: lane

                required property int index

                x: table.laneX
                y: table.laneY[index] - 50
                width: table.finishX - x + 70
                height: 100

                Box {
                    objectName: "laneTrack" + lane.index
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "#26000000"
                    border.color: "#55E3C06B"
                    border.width: 2

                    Repeater {
                        model: 7

                        Box {
                            required property int index

                            x: table.startX + index * table.step - lane.x - width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.cardWidth * table.cardScale + 8
                            height: Theme.cardHeight * table.cardScale + 6
                            radius: Theme.radiusSmall
                            color: "transparent"
                            border.color: "#33FBF7EE"
                            border.width: 2
                        }
                    }
                }
                Box {
                    objectName: "laneBlackout" + lane.index
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "#99000000"
                }
                Box {
                    objectName: "laneWin" + lane.index
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "#30E3C06B"
                    border.color: Theme.brassLight
                    border.width: 4
                }
            }
        }
        Item {
            id: finishLine
            x: table.finishX - 72
            y: table.laneY[0] - 62
            width: 18
            height: table.laneY[3] - table.laneY[0] + 124

            Column {
                Repeater {
                    model: Math.floor(finishLine.height / 18)

                    Row {
                        id: checks

                        required property int index

                        Rectangle { width: 9; height: 18; color: checks.index % 2 ? Theme.ink : Theme.ivory }
                        Rectangle { width: 9; height: 18; color: checks.index % 2 ? Theme.ivory : Theme.ink }
                    }
                }
            }
        }
    }

    BetSpot {
        id: spadesBet
        at: Qt.point(560, table.spotY)
        text: "Spades"
        height: 100
        width: 180
        winRoom: table.winRoom
        winDx: table.winX - at.x
        winDy: table.laneY[0] - at.y
        winChipScale: table.winChipScale
    }
    BetSpot {
        id: clubsBet
        at: Qt.point(760, table.spotY)
        text: "Clubs"
        height: 100
        width: 180
        winRoom: table.winRoom
        winDx: table.winX - at.x
        winDy: table.laneY[1] - at.y
        winChipScale: table.winChipScale
    }
    BetSpot {
        id: diamondsBet
        at: Qt.point(960, table.spotY)
        text: "Diamonds"
        height: 100
        width: 180
        winRoom: table.winRoom
        winDx: table.winX - at.x
        winDy: table.laneY[2] - at.y
        winChipScale: table.winChipScale
    }
    BetSpot {
        id: heartsBet
        at: Qt.point(1160, table.spotY)
        text: "Hearts"
        height: 100
        width: 180
        winRoom: table.winRoom
        winDx: table.winX - at.x
        winDy: table.laneY[3] - at.y
        winChipScale: table.winChipScale
    }

    CardLayer {
        id: cardLayer
        discardAt: Qt.point(1790, 440)

        // Where the horses rest, where each lane begins, and where it ends.
        Repeater {
            model: 4

            Item {
                required property int index

                objectName: "horseRest" + index
                x: table.restX
                y: table.laneY[index]
                scale: table.cardScale
            }
        }
        Repeater {
            model: 4

            Item {
                required property int index
                readonly property real step: table.step

                objectName: "laneStart" + index
                x: table.startX
                y: table.laneY[index]
                scale: table.cardScale
            }
        }
        Repeater {
            model: 4

            Item {
                required property int index

                objectName: "laneFinish" + index
                x: table.finishX
                y: table.laneY[index]
                scale: table.cardScale
            }
        }
        Repeater {
            model: 7

            Item {
                required property int index

                objectName: "startPlace" + index
                x: 480 + index * 160
                y: 470
            }
        }
        Item {
            id: raceDocker
            x: 1790
            y: 225
            scale: table.cardScale
        }
    }
    ChipLayer { id: chipLayer }

    Item {
        id: payoutIcons
        anchors.fill: parent

        Repeater {
            model: 4

            // The sign stands in its lane, and what the suit pays before the race left of the lane.
            Item {
                id: payout

                required property int index

                y: table.laneY[index] - 50
                width: table.signX + sign.width / 2
                height: 100

                Item {
                    objectName: "payoutSign" + payout.index
                    x: sign.x - 14
                    anchors.verticalCenter: parent.verticalCenter
                }
                TextLabel {
                    objectName: "payoutText" + payout.index
                    anchors.right: parent.right
                    anchors.rightMargin: parent.width - table.laneX + Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                    color: Theme.ivory
                    lineHeight: 1.1
                }
                Picture {
                    id: sign
                    x: table.signX - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    source: "Suit/" + payout.index
                }
            }
        }
        Repeater {
            model: 7

            Item {
                required property int index

                objectName: "iconPlace" + index
                x: 480 + index * 160
                y: 470
            }
        }
        Repeater {
            model: 7

            Picture {
                required property int index
                property int suit

                objectName: "payoutIcon" + index
                width: 72
                height: 72
                source: "Suit/" + suit
            }
        }
    }

    HorseRaceBetPanel {
        id: chooseHorsePanel
        suitNames: table.suitNames
    }
}
