// What each paying hand wins on one hand at the credits bet, for the tables of several hands.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: list

    // Each {name, tone}, best first; the amounts count on their labels.
    property var rows: []
    readonly property real rowHeight: (height - heading.height - 2 * Theme.gapSmall) / Math.max(1, rows.length)

    radius: Theme.radius
    color: "#EE07111A"
    border.color: Theme.brass
    border.width: 2

    Heading {
        id: heading
        x: Theme.gap
        y: Theme.gapSmall
        height: 44
        verticalAlignment: Text.AlignVCenter
        text: "Pays a hand"
    }
    Column {
        x: Theme.gapSmall
        y: heading.y + heading.height

        Repeater {
            model: list.rows

            Box {
                id: payRow

                required property var modelData
                required property int index

                width: list.width - 2 * Theme.gapSmall
                height: list.rowHeight
                radius: 8
                color: "transparent"

                FitLabel {
                    x: Theme.gapSmall
                    width: parent.width - payAmount.width - 3 * Theme.gapSmall
                    height: parent.height
                    color: payRow.modelData.tone
                    font.pixelSize: 23
                    font.weight: Font.Bold
                    text: payRow.modelData.name
                }
                TextLabel {
                    id: payAmount
                    objectName: "pay" + payRow.index
                    x: payRow.width - width - Theme.gapSmall
                    height: parent.height
                    color: Theme.ivory
                    font.pixelSize: 23
                    font.weight: Font.Bold
                }
            }
        }
    }
}
