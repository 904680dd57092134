// The pay tables of one bet side by side. Tapping a column chooses it; the others are dimmed.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: chooser

    property string text
    property var hands: []
    // For each table: its title in `model`, and its pays.
    property var model: []
    property var pays: []
    property int currentIndex: 0
    property string prefix

    readonly property int headHeight: 68
    readonly property int lineHeight: 46

    width: parent ? parent.width : 0
    height: headHeight + hands.length * lineHeight + 2 * Theme.gapSmall

    FitLabel {
        width: tables.x - Theme.gap
        height: chooser.headHeight
        color: Theme.brassLight
        font.pixelSize: Theme.textLarge
        font.weight: Font.DemiBold
        text: chooser.text
    }
    Column {
        y: chooser.headHeight + Theme.gapSmall

        Repeater {
            model: chooser.hands

            FitLabel {
                required property string modelData

                width: tables.x - Theme.gap
                height: chooser.lineHeight
                text: modelData
            }
        }
    }
    Row {
        id: tables
        anchors.right: parent.right
        spacing: Theme.gapSmall

        Repeater {
            model: chooser.model

            TapArea {
                id: column

                required property int index
                required property string modelData
                readonly property bool current: index === chooser.currentIndex

                objectName: chooser.prefix + index
                width: Math.min(220, 0.7 * chooser.width / chooser.model.length - tables.spacing)
                height: chooser.height
                opacity: current ? 1 : 0.5
                text: modelData
                onClicked: chooser.currentIndex = index

                background: Plate {
                    color: Theme.raised
                    border.color: column.current ? Theme.brass : Theme.hairline
                    border.width: 2
                }

                Box {
                    x: 6
                    y: 6
                    width: parent.width - 12
                    height: chooser.headHeight - 6
                    radius: Theme.radius - 5
                    color: Theme.control
                    gradient: column.current ? Theme.gold : null

                    FitLabel {
                        anchors.fill: parent
                        color: column.current ? Theme.ink : Theme.ivory
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        text: column.text
                    }
                }
                Column {
                    y: chooser.headHeight + Theme.gapSmall

                    Repeater {
                        model: chooser.pays[column.index]

                        FitLabel {
                            required property string modelData

                            width: column.width
                            height: chooser.lineHeight
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                        }
                    }
                }
            }
        }
    }
}
