// One section of a strategy chart: a row for each of the `hands`, a column for each up card.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: grid

    component Key: TextLabel {
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }

    property string title
    property list<string> hands
    // Row by row.
    property var actions: []
    property real rowHeight
    readonly property real keyWidth: 84
    readonly property real columnWidth: Math.floor((width - keyWidth) / 10)
    // Its keys are made when it is first shown, as its cells are.
    property bool shown: false

    height: (hands.length + 1) * rowHeight
    onVisibleChanged: if (visible) shown = true

    Heading {
        height: grid.rowHeight
        text: grid.title
    }
    Repeater {
        model: grid.shown ? 10 : 0

        Key {
            required property int index

            x: grid.keyWidth + index * width
            width: grid.columnWidth
            height: grid.rowHeight
            color: Theme.brassLight
            text: index < 9 ? index + 2 : "A"
        }
    }
    Repeater {
        model: grid.shown ? grid.hands : []

        Key {
            required property int index
            required property string modelData

            y: (index + 1) * height
            width: grid.keyWidth - 6
            height: grid.rowHeight
            text: modelData
        }
    }
    Repeater {
        model: grid.actions.length

        TrainerChartCell {
            required property int index

            x: grid.keyWidth + index % 10 * grid.columnWidth
            y: (Math.floor(index / 10) + 1) * grid.rowHeight
            width: grid.columnWidth - 3
            height: grid.rowHeight - 3
            action: grid.actions[index] ?? 0
        }
    }
}
