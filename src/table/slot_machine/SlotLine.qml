// A pay line across the reels, which lights from the left as `lit` runs from 0 to 1. It crosses the
// middle reel `row` rows below the centre, and drops by `slope` rows from one reel to the next.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: line

    property int row: 0
    property int slope: 0
    property color colour
    property bool guide: false
    property real lit: guide ? 1 : 0
    readonly property real reelPitch: parent.width / 3
    readonly property real rowPitch: parent.height / 3

    anchors.fill: parent

    Repeater {
        model: line.guide ? 0 : 3

        Box {
            required property int index

            x: (index + 0.5) * line.reelPitch - width / 2
            y: (1.5 + line.row + (index - 1) * line.slope) * line.rowPitch - height / 2
            width: line.reelPitch - 26
            height: line.rowPitch - 10
            visible: line.lit > index * 0.45
            radius: Theme.radius
            color: Qt.alpha(line.colour, 0.14)
            border.color: line.colour
            border.width: 5
        }
    }
    Box {
        x: 0.5 * line.reelPitch
        y: (1.5 + line.row - line.slope) * line.rowPitch - height / 2
        width: line.lit * 2 * Math.hypot(line.reelPitch, line.slope * line.rowPitch)
        height: 16
        visible: line.lit > 0
        transformOrigin: Item.Left
        rotation: Math.atan2(line.slope * line.rowPitch, line.reelPitch) * 180 / Math.PI
        radius: 8
        antialiasing: true
        color: "#E0FFFFFF"
        border.color: line.colour
        border.width: 5.5
    }
    // A lamp beside each end of the line.
    Repeater {
        model: line.guide ? [] : [-1, 1]

        Box {
            required property int modelData

            x: line.width / 2 + modelData * (line.width / 2 + 32) - width / 2
            y: (1.5 + line.row + modelData * line.slope * 1.4) * line.rowPitch - height / 2
            width: 28
            height: 28
            radius: 14
            color: line.lit > 0 ? Qt.lighter(line.colour, 1.4) : Qt.darker(line.colour, 2.2)
            border.color: line.lit > 0 ? Theme.ivory : Theme.brassDark
            border.width: 2
        }
    }
}
