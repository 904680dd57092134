// A light that circles a bet spot, once as `progress` runs from 0 to 1. With `looping` it turns by
// itself while visible, and hidden it waits where it was. Its path is 0.8 of its width across.
import QtQuick
import Quenby

Item {
    id: trail

    property real progress
    property bool looping: true

    width: 150
    height: 150

    NumberAnimation on progress {
        running: trail.looping
        paused: !trail.visible
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
    }

    Picture {
        anchors.fill: parent
        rotation: 360 * trail.progress
        source: "Effect/ring"
    }
}
