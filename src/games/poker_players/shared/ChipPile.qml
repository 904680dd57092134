// Chips in a few stacks side by side, for Stud5ChipController: each `anchor` holds one stack.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: pile

    property int stacks: 6
    property real chipScale: 0.48
    readonly property real pitch: Theme.chipSize * chipScale + 4

    width: 0
    height: 0

    Item {
        id: chipAnchors

        Repeater {
            model: pile.stacks

            Item {
                required property int index

                objectName: "anchor"
                // The first stacks stand in the middle, the later ones at the sides.
                x: (index % 2 === 0 ? 1 : -1) * Math.ceil(index / 2) * pile.pitch
                scale: pile.chipScale
            }
        }
    }
}
