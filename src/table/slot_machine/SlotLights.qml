// Bulbs along this item's edge, clockwise from the top left. `litCount` of them shine, from
// `firstLit` on.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: lights

    readonly property int across: 12
    readonly property int down: 9
    readonly property int count: 2 * (across + down)
    property int firstLit: 0
    property int litCount: 0

    Repeater {
        model: lights.count

        Picture {
            required property int index
            // The second half of the way round is the first, turned about the middle.
            readonly property int side: index < lights.count / 2 ? 1 : -1
            readonly property int step: index % (lights.count / 2)
            readonly property real cornerInset: step % lights.across === 0 ? 0.984 : 1
            readonly property real u: Math.min(step / lights.across, 1) - 0.5
            readonly property real v: Math.max(step - lights.across, 0) / lights.down - 0.5

            x: lights.width * (0.5 + side * u * cornerInset) - width / 2
            y: lights.height * (0.5 + side * v * cornerInset) - height / 2
            source: index >= lights.firstLit && index < lights.firstLit + lights.litCount
                    ? "Slot/lightOn" : "Slot/lightOff"
        }
    }
}
