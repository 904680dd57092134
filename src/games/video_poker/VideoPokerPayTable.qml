// The pay table of one hand: a row for each paying hand in its colour, a column for each number of
// credits, and the column of the credits bet lit. A row that has just paid lights too.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: table

    // Each {name, tone, pays: [five amounts]}, best first.
    property var rows: []
    // 1 to 5.
    property int column: 1
    readonly property real nameWidth: width * 0.36
    readonly property real columnWidth: (width - nameWidth - 2 * Theme.gapSmall) / 5
    readonly property real rowHeight: (height - head.height - 2 * Theme.gapSmall) / Math.max(1, rows.length)

    radius: Theme.radius
    color: "#07111A"
    border.color: Theme.brass
    border.width: 2

    Box {
        id: litColumn
        x: Theme.gapSmall + table.nameWidth + (table.column - 1) * table.columnWidth
        y: Theme.gapSmall
        width: table.columnWidth
        height: table.height - 2 * Theme.gapSmall
        radius: Theme.radiusSmall
        color: "#30E3C06B"
        border.color: Theme.brassLight
        border.width: 2

        Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
    }
    Row {
        id: head
        x: Theme.gapSmall + table.nameWidth
        y: Theme.gapSmall
        height: 40

        Repeater {
            model: 5

            TextLabel {
                required property int index

                width: table.columnWidth
                height: head.height
                horizontalAlignment: Text.AlignHCenter
                color: index + 1 === table.column ? Theme.brassLight : Theme.muted
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
                text: (index + 1) + (index ? " CREDITS" : " CREDIT")
            }
        }
    }
    Column {
        x: Theme.gapSmall
        y: head.y + head.height

        Repeater {
            model: table.rows

            Box {
                id: payRow

                required property var modelData
                required property int index

                width: table.width - 2 * Theme.gapSmall
                height: table.rowHeight
                radius: 8
                color: "transparent"

                FitLabel {
                    x: Theme.gapSmall
                    width: table.nameWidth - x
                    height: parent.height
                    color: payRow.modelData.tone
                    font.pixelSize: Math.min(Theme.textBody, table.rowHeight * 0.72)
                    font.weight: Font.Bold
                    text: payRow.modelData.name.toUpperCase()
                }
                Repeater {
                    model: payRow.modelData.pays

                    TextLabel {
                        required property var modelData
                        required property int index

                        x: table.nameWidth + index * table.columnWidth - Theme.gapSmall
                        width: table.columnWidth
                        height: payRow.height
                        horizontalAlignment: Text.AlignHCenter
                        color: index + 1 === table.column ? Theme.ivory : "#C8FBF7EE"
                        font.pixelSize: Math.min(Theme.textBody, table.rowHeight * 0.72)
                        font.weight: index + 1 === table.column ? Font.Bold : Font.Medium
                        text: modelData
                    }
                }
            }
        }
    }
}
