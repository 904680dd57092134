// The slot machine's rules. Each of `pays` has three `pictures`, empty for any symbol, and a `pay`.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: rules

    property var pays: []

    title: "Bonus Slots"
    panelWidth: 1400
    panelHeight: 940

    Grid {
        id: payGrid
        rows: 6
        flow: Grid.TopToBottom
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Repeater {
            model: rules.pays

            Box {
                id: payRow

                required property var modelData

                width: 430
                height: 116
                radius: Theme.radius
                color: Theme.raised

                Row {
                    x: Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: payRow.modelData.pictures

                        Picture {
                            required property string modelData

                            width: 86
                            height: 86
                            source: modelData

                            TextLabel {
                                anchors.centerIn: parent
                                visible: parent.modelData === ""
                                color: Theme.muted
                                font.pixelSize: Theme.textNote
                                text: "any"
                            }
                        }
                    }
                }
                TextLabel {
                    x: parent.width - width - 20
                    height: parent.height
                    color: Theme.brassLight
                    font.pixelSize: 32
                    font.weight: Font.Bold
                    text: payRow.modelData.pay
                }
            }
        }
    }
    Column {
        id: notes
        x: payGrid.width + Theme.gapLarge
        width: parent.width - x
        spacing: 14

        Heading { text: "Five lines" }
        Item {
            width: parent.width
            height: 260

            Grid {
                columns: 3
                spacing: 6

                Repeater {
                    model: 9

                    Box {
                        width: (notes.width - 12) / 3
                        height: 82
                        radius: Theme.radiusSmall
                        color: Theme.raised
                    }
                }
            }
            SlotLines { guide: true }
        }
        Paragraph {
            width: parent.width
            font.pixelSize: Theme.textNote
            text: "Pull or tap the lever. A spin costs one ticket and no chips. Every line pays its best win, with the symbols in any order."
        }
        Heading { text: "Tickets" }
        Paragraph {
            width: parent.width
            font.pixelSize: Theme.textNote
            text: "Each day brings 30 free tickets and tops your refills up to 20. When you run out, an advert earns 3 more."
        }
    }
}
