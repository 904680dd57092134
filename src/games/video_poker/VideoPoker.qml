// Video Poker: a machine on the felt with one, three, five or ten hands. The hand at the bottom is
// the one the player holds on; the hands above show its held cards and draw their own.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TableFrame {
    id: table

    title: "Video Poker"
    felt: "slate"
    lettering: "Video Poker"
    motto: "Jacks or better pays"
    letteringY: spread ? stageTop + 120 : 168
    hasPayPanel: false
    hasRack: !spread

    actions: ActionBar { id: actionBar }

    // Where the hand the player holds on lies, in every layout.
    readonly property point mainAt: Qt.point(960, 720)
    // On a tall screen the ten hands take the room above the machine: the lettering rises into it
    // and the figures stand over the pays, so that the small hands spread over all the rest.
    readonly property bool spread: tenHands.visible && stageTop + figures.height + 20 < payList.y
    // On a wide screen the pays and the figures move out to the sides, and the small hands grow into
    // the room between them, their rows closer, to fill the band between the motto and the held marks.
    readonly property bool wide: tenHands.visible && !spread
                                 && width - Device.safeLeft - Device.safeRight >= 2120

    component Figure: MoneyPanel {
        width: 300
        height: 96
    }

    // On a screen narrower than the stage the machine shrinks to stay whole.
    Item {
        id: machine
        width: 1920
        height: 1080
        scale: Math.min(1, (table.width - Device.safeLeft - Device.safeRight - 40) / 1880)

        Item {
            id: oneHand
            anchors.fill: parent

            VideoPokerPayTable {
                id: onePayTable
                objectName: "payTable"
                x: 440
                y: 244
                width: 1040
                height: 300
            }
            VideoPokerHand {
                objectName: "hand0"
                holdable: true
                cardScale: 1.1
                x: table.mainAt.x - width / 2
                y: table.mainAt.y - height / 2
            }
        }
        // A layout of several hands is made from its component while it is chosen.
        Item {
            id: threeHands

            anchors.fill: parent

            Component {
                id: threeHandsLayout

                Item {
                    VideoPokerHand {
                        objectName: "hand0"
                        holdable: true
                        cardScale: 1.1
                        x: table.mainAt.x - width / 2
                        y: table.mainAt.y - height / 2
                    }
                    Repeater {
                        model: 2

                        VideoPokerHand {
                            required property int index

                            objectName: "hand" + (index + 1)
                            cardScale: 0.68
                            x: 680 + index * 560 - width / 2
                            y: 400 - height / 2
                        }
                    }
                }
            }
        }
        Item {
            id: fiveHands

            anchors.fill: parent

            Component {
                id: fiveHandsLayout

                Item {
                    VideoPokerHand {
                        objectName: "hand0"
                        holdable: true
                        cardScale: 1.1
                        x: table.mainAt.x - width / 2
                        y: table.mainAt.y - height / 2
                    }
                    Repeater {
                        model: 4

                        VideoPokerHand {
                            required property int index

                            objectName: "hand" + (index + 1)
                            cardScale: 0.5
                            x: 730 + (index % 2) * 460 - width / 2
                            y: 316 + Math.floor(index / 2) * 160 - height / 2
                        }
                    }
                }
            }
        }
        Item {
            id: tenHands

            anchors.fill: parent

            Component {
                id: tenHandsLayout

                Item {
                    VideoPokerHand {
                        objectName: "hand0"
                        holdable: true
                        cardScale: 1.1
                        x: table.mainAt.x - width / 2
                        y: table.mainAt.y - height / 2
                    }
                    Repeater {
                        model: 9

                        VideoPokerHand {
                            required property int index

                            objectName: "hand" + (index + 1)
                            cardScale: table.spread ? 0.58 : table.wide ? 0.48 : 0.4
                            x: table.spread ? 428 + (index % 3) * (width + 30)
                               : table.wide ? 975 + (index % 3 - 1) * (width + 30) - width / 2
                                            : 600 + (index % 3) * 360 - width / 2
                            y: table.spread ? 68 + Math.floor(index / 3) * (height + 48)
                               : table.wide ? 232 + Math.floor(index / 3) * (height + 16)
                                            : 290 + Math.floor(index / 3) * 108 - height / 2
                        }
                    }
                }
            }
        }

        VideoPokerPayList {
            id: payList
            x: table.wide ? -30 : 30
            y: 244
            width: 360
            height: 420
        }

        Column {
            id: figures
            x: table.spread ? payList.x : table.wide ? 1620 : 1560
            y: table.spread ? table.stageTop + 16 : 244
            spacing: Theme.gapSmall

            Plate {
                width: 330
                height: 96

                Figure {
                    id: userCreditPanel
                    x: Theme.gap
                    caption: "Credits"
                    color: Theme.brassLight
                }
            }
            Plate {
                width: 330
                height: 96

                Figure {
                    id: currentCreditCountPanel
                    x: Theme.gap
                    caption: "Bet a hand"
                }
            }
            Plate {
                id: moneyWinPanel
                width: 330
                height: 96

                Figure {
                    id: moneyWinText
                    x: Theme.gap
                    caption: "Win"
                    color: Theme.good
                }
            }
        }

        // The pays of one hand, over the tables of several.
        Item {
            id: seePaysOverlay
            anchors.fill: parent
            visible: false

            TapArea {
                id: hidePays
                x: table.wide ? 350 : 400
                y: 110
                width: table.wide ? 1250 : 1120
                height: 440
                text: "Hide the pays"

                Box {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: "#E8040809"
                }
            }
            // Larger than the one-hand table, and filling the backdrop, so that the rows read at 4:3; the
            // backdrop ends above the held marks of the hand below.
            VideoPokerPayTable {
                objectName: "payTable"
                x: 440
                y: 140
                width: 1040
                height: 380
            }
        }
    }

    panels: VideoPokerRebuyPanel {
        id: rebuyPanel
        visible: false
    }
}
