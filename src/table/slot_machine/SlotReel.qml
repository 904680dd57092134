// One reel: a window of three rows on a strip of `symbols`, with symbol `position` at its top.
// Only the four symbols that can be seen exist.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: reel

    property var symbols: []
    property real position: 0

    width: 220
    height: 528
    clip: true

    Repeater {
        model: 4

        Item {
            required property int index
            readonly property int symbol: Math.floor(reel.position) + index

            y: (symbol - reel.position) * height
            width: reel.width
            height: reel.height / 3

            Picture {
                anchors.centerIn: parent
                width: 168
                height: 168
                source: reel.symbols[parent.symbol] ?? ""
            }
        }
    }
}
