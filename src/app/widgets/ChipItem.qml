// One chip on the felt, for the ChipItem class.
import QtQuick
import Quenby

Item {
    // A chip of a jackpot's win, heaped in the open felt: it belongs to no bet.
    property bool jackpot: false

    width: Theme.chipSize
    height: Theme.chipSize

    Picture {
        x: -3
        y: 1
        width: parent.width + 6
        height: width
        source: "Chip/shadow"
    }
    Picture {
        id: chipFace
        anchors.fill: parent
        source: "Chip/0"
    }
}
