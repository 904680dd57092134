// A glow that runs around the edge of its parent, the newest game's tile.
import QtQuick
import Quenby

Picture {
    id: glow

    // The way it has come, clockwise from the top left corner, as a share of the whole lap.
    property real lap
    readonly property real way: lap * 2 * (parent.width + parent.height)

    function along(start, length) {
        return Math.max(0, Math.min(length, way - start))
    }

    objectName: "newGameGlow"
    x: along(0, parent.width) - along(parent.width + parent.height, parent.width) - width / 2
    y: along(parent.width, parent.height) - along(2 * parent.width + parent.height, parent.height)
       - height / 2
    width: 48
    height: 48
    source: "Effect/spark"
    tint: Theme.brassLight

    // A quick lap, so that the newest game catches the eye.
    NumberAnimation on lap {
        running: glow.visible
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
    }
}
