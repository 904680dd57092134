// Shares of a total, as a ring and its legend.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ChartCard {
    id: pie

    property string total

    Item {
        id: ring
        x: 70
        y: 82
        width: 400
        height: 400
        visible: pie.entries.length > 0

        Picture {
            anchors.fill: parent
            source: "Effect/doughnut"
            tint: Theme.panel
        }
        Repeater {
            model: pie.entries

            Item {
                id: slice

                required property var modelData
                required property int index
                readonly property real grown: pie.growth[index] ?? 0
                readonly property real middle: (modelData.start + modelData.share / 2) * 2 * Math.PI

                anchors.fill: parent
                visible: grown > 0

                Item {
                    anchors.fill: parent
                    rotation: slice.modelData.start * 360

                    Picture {
                        anchors.fill: parent
                        source: "Effect/doughnut"
                        tint: pie.colourOf(slice.index)
                        fill: slice.modelData.share * slice.grown
                    }
                }
                TextLabel {
                    x: 200 + 150 * Math.sin(slice.middle) - width / 2
                    y: 200 - 150 * Math.cos(slice.middle) - height / 2
                    // A thinner slice has no room: its share is in the legend.
                    visible: slice.modelData.share >= 0.085
                    color: Theme.ink
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.Bold
                    text: pie.percents[slice.index] ?? ""
                }
            }
        }
        // A gap at the start of each slice.
        Repeater {
            model: pie.entries.length > 1 ? pie.entries : []

            Rectangle {
                required property var modelData

                x: 198
                width: 4
                height: 200
                antialiasing: true
                color: pie.color
                rotation: modelData.start * 360
                transformOrigin: Item.Bottom
            }
        }
        FitLabel {
            anchors.centerIn: parent
            width: 170
            font.pixelSize: Theme.textHuge
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            text: pie.total
        }
    }
    Column {
        x: ring.x + ring.width + 70
        width: pie.width - x - Theme.gapLarge
        anchors.verticalCenter: ring.verticalCenter

        Repeater {
            model: pie.entries

            Item {
                id: entry

                required property var modelData
                required property int index

                width: parent ? parent.width : 0
                height: 62
                opacity: pie.fades[index] ?? 0

                Box {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 8
                    color: pie.colourOf(entry.index)
                }
                FitLabel {
                    x: 48
                    width: figure.x - x - Theme.gapSmall
                    height: parent.height
                    text: entry.modelData.name + ":"
                }
                FitLabel {
                    id: figure
                    x: entry.width - 140 - width
                    width: Math.min(implicitWidth, entry.width / 2 - 140)
                    height: parent.height
                    font.weight: Font.Bold
                    text: pie.figures[entry.index] ?? ""
                }
                TextLabel {
                    x: entry.width - width
                    height: parent.height
                    color: Theme.muted
                    text: entry.modelData.percent
                }
                Divider { visible: entry.index > 0 }
            }
        }
    }
}
