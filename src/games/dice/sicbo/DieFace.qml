// One die, showing `value` (1 to 6) from above. Each face is one picture, drawn once for each
// size it is shown at: a board shows dozens of dice.
import QtQuick
import Quenby

Picture {
    property int value: 1

    width: 64
    height: width
    source: "Table/die" + Math.max(1, Math.min(6, value))
}
