// The choose-horse panel: one horse, or an amount on each of several. It stands on the felt, so the
// bars above and below, with the wallet and the way to other tables, stay in reach.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: panel

    property var suitNames: []

    x: 300
    y: 112
    width: 1320
    // As tall as the tab on show, so that neither leaves an empty band above OK.
    height: 2 * Theme.gapLarge + tabs.height + Theme.gap
            + (singlePanel.visible ? singlePanel.height : multiPanel.height) + Theme.gap
            + okBet.height
    radius: Theme.radiusLarge
    color: Theme.panel
    border.width: 2
    Accessible.role: Accessible.Dialog
    Accessible.name: "Choose your horse"

    // Takes the taps that would reach the felt beneath.
    TapArea {
        anchors.fill: parent
        text: "Choose your horse"
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.gapLarge

        Heading {
            id: heading
            text: "Choose your horse"
        }

        Row {
            id: tabs
            anchors.right: parent.right
            spacing: Theme.gap

            TabItem { id: singleTab; text: "One Horse" }
            TabItem { id: multiTab; text: "Several Horses" }
        }

        Column {
            id: singlePanel
            y: tabs.height + Theme.gap
            width: parent.width
            spacing: Theme.gapLarge

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Repeater {
                    model: panel.suitNames

                    Column {
                        id: choice

                        required property string modelData
                        required property int index

                        spacing: 8

                        TabItem {
                            objectName: "pick" + choice.modelData
                            width: 250
                            height: 150
                            autoExclusive: false
                            topPadding: 84
                            text: choice.modelData

                            Picture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 16
                                width: 64
                                height: 64
                                source: "Suit/" + choice.index
                            }
                        }
                        TextLabel {
                            objectName: "singlePayout" + choice.modelData
                            anchors.horizontalCenter: parent.horizontalCenter
                            font.pixelSize: Theme.textLarge
                            font.weight: Font.Bold
                            color: Theme.brassLight
                        }
                    }
                }
            }
            BetSlider {
                id: singleSlider
                anchors.horizontalCenter: parent.horizontalCenter
                width: 900
            }
        }

        Grid {
            id: multiPanel
            y: tabs.height + Theme.gap
            columns: 2
            columnSpacing: 60
            rowSpacing: Theme.gap

            Repeater {
                model: panel.suitNames

                Column {
                    id: row

                    required property string modelData
                    required property int index

                    width: 580
                    spacing: 4

                    Row {
                        spacing: Theme.gapSmall

                        Picture {
                            width: 48
                            height: 48
                            source: "Suit/" + row.index
                        }
                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Theme.textBody
                            font.weight: Font.DemiBold
                            text: row.modelData
                        }
                        TextLabel {
                            objectName: "multiPayout" + row.modelData
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Theme.textBody
                            font.weight: Font.Bold
                            color: Theme.brassLight
                        }
                    }
                    BetSlider {
                        objectName: "multiSlider" + row.modelData
                        width: 580
                    }
                }
            }
        }

        PrimaryButton {
            id: okBet
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "OK"
        }
    }
}
