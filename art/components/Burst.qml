// Coins, stars and confetti thrown up from a point as `progress` runs from 0 to 1. With `looping`
// it plays by itself while visible. The pieces are made on first use.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: burst

    property real progress
    property bool looping: false
    property int count: 30
    property real reach: 520
    property var pictures: ["Effect/coin", "Effect/spark", "Effect/star", "Effect/coin", "Effect/confetti"]
    property bool used: false

    onProgressChanged: used = true

    NumberAnimation on progress {
        running: burst.looping && burst.visible
        from: 0
        to: 1
        duration: 1700
        loops: Animation.Infinite
    }

    Item {
        anchors.centerIn: parent
        visible: burst.progress > 0 && burst.progress < 1
        opacity: Math.min(1, 10 * burst.progress, 5 * (1 - burst.progress))

        Repeater {
            model: burst.used ? burst.count : 0

            Picture {
                required property int index
                // Steps of irrational size scatter the pieces evenly, and alike in every run.
                readonly property real angle: (index * 0.618 % 1 - 0.5) * 2.5
                readonly property real force: burst.reach * (0.45 + index * 0.414 % 1 * 0.75)

                x: Math.sin(angle) * force * burst.progress * (2 - burst.progress) - width / 2
                y: (1.5 * burst.reach * burst.progress - 2.3 * Math.cos(angle) * force)
                   * burst.progress - height / 2
                width: 32 + index % 3 * 12
                height: width
                rotation: angle * 400 * burst.progress
                source: burst.pictures[index % burst.pictures.length]
                tint: source === "Effect/confetti" ? [Theme.bad, Theme.good, Theme.brass][index % 3] : "white"
            }
        }
    }
}
