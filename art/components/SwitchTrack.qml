// The picture of a switch.
import QtQuick
import Quenby

Box {
    id: track

    property bool on

    width: 100
    height: 56
    radius: 28
    color: on ? Theme.brass : Theme.control

    Box {
        x: track.on ? 49 : 5
        y: 5
        width: 46
        height: 46
        radius: 23
        color: track.on ? Theme.ink : Theme.muted

        Behavior on x {
            enabled: track.visible
            NumberAnimation { duration: Theme.quick }
        }
    }
}
