// A glow that runs clockwise around the edge of its parent, the newest game's tile, rounding each
// corner on a quarter circle.
import QtQuick
import Quenby

Picture {
    id: glow

    // The way it has come, from the top edge a little past the top left corner, as a share of the
    // lap.
    property real lap
    readonly property real side: Math.min(parent.width, parent.height)
    readonly property real arc: side * 45 / 220
    // How far along the top edge, past the corner, the lap begins.
    readonly property real setOff: side * 5 / 220
    // A corner's turn takes as long as a straight stretch of this length.
    readonly property real cornerWay: arc * 90 / 45
    readonly property real across: parent.width - 2 * arc
    readonly property real downward: parent.height - 2 * arc
    readonly property real round: 2 * (across + downward + 2 * cornerWay)
    readonly property point spot: place((setOff + lap * round) % round)

    // Where the glow is once it has come `way`: a straight edge, then its corner, four times over.
    function place(way) {
        const edges = [across, downward, across, downward]
        const corners = [[parent.width - arc, arc], [parent.width - arc, parent.height - arc],
                         [arc, parent.height - arc], [arc, arc]]
        const starts = [[arc, 0], [parent.width, arc], [parent.width - arc, parent.height],
                        [0, parent.height - arc]]
        const heading = [[1, 0], [0, 1], [-1, 0], [0, -1]]
        for (let i = 0; i < 4; ++i) {
            if (way <= edges[i])
                return Qt.point(starts[i][0] + heading[i][0] * way, starts[i][1] + heading[i][1] * way)
            way -= edges[i]
            if (way <= cornerWay || i === 3) {
                const angle = (i - 1 + Math.min(1, way / cornerWay)) * Math.PI / 2
                return Qt.point(corners[i][0] + arc * Math.cos(angle),
                                corners[i][1] + arc * Math.sin(angle))
            }
            way -= cornerWay
        }
        return Qt.point(arc, 0)
    }

    objectName: "newGameGlow"
    x: spot.x - width / 2
    y: spot.y - height / 2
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
