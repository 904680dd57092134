// Amounts side by side, as bars that grow from the left.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ChartCard {
    id: chart

    // Beyond the scale, so that the widest figure fits behind the longest bar.
    readonly property real figureRoom: 130

    Column {
        x: Theme.gapLarge
        y: 92
        width: chart.width - 2 * x

        Repeater {
            model: chart.entries

            Item {
                id: entry

                required property var modelData
                required property int index
                readonly property real grown: chart.growth[index] ?? 0

                width: parent ? parent.width : 0
                height: 76
                opacity: chart.fades[index] ?? 0

                FitLabel {
                    id: barName
                    width: 370
                    height: parent.height
                    font.pixelSize: 32
                    text: entry.modelData.name
                }
                Box {
                    id: bar
                    x: barName.width + Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(6, (entry.width - x - chart.figureRoom)
                                       * entry.modelData.share * entry.grown)
                    height: 48
                    radius: 10
                    color: entry.modelData.share > 0 ? chart.colourOf(entry.index) : Theme.control
                }
                // Smaller, rather than past the edge, when a figure is wider than its room.
                FitLabel {
                    x: bar.x + bar.width + 16
                    width: entry.width - x
                    height: parent.height
                    font.weight: Font.Bold
                    text: chart.figures[entry.index] ?? ""
                }
            }
        }
    }
}
