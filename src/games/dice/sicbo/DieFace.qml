// One die, showing `value` (1 to 6) from above.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Box {
    id: die

    property int value: 1
    // Where the pips of each face sit on a 3 x 3 grid, row by row.
    readonly property var pips: [[], [4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8],
        [0, 2, 3, 5, 6, 8]]

    width: 64
    height: width
    radius: width * 0.18
    gradient: Gradient {
        GradientStop { position: 0; color: "#FFFFFF" }
        GradientStop { position: 1; color: "#E4DCCB" }
    }
    border.color: "#9C8F77"
    border.width: Math.max(1, die.width / 40)

    Repeater {
        model: die.pips[Math.max(0, Math.min(6, die.value))]

        Box {
            required property int modelData

            width: die.width * 0.19
            height: width
            radius: width / 2
            x: die.width * (0.22 + 0.28 * (modelData % 3)) - width / 2
            y: die.height * (0.22 + 0.28 * Math.floor(modelData / 3)) - height / 2
            color: die.value === 1 || die.value === 4 ? "#C8203A" : Theme.ink
        }
    }
}
