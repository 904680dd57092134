// Capitals printed on the felt along an arc whose lowest point is this item's position. A long
// text is set smaller, to stay within `span`.
import QtQuick
import Quenby

Item {
    id: arc

    property string text
    property real size: 58
    property real radius: 1500
    property real span: 1060
    property color color: Theme.brass

    readonly property string capitals: text.toUpperCase()
    // How far along the line each letter starts, in ems; the last entry is the whole length.
    readonly property var starts: {
        const along = [0]
        for (const letter of capitals)
            along.push(along[along.length - 1] + metrics.advanceWidth(letter) / 100 + 0.17)
        return along
    }
    readonly property real em: Math.min(size, span / starts[starts.length - 1])

    opacity: 0.72

    FontMetrics {
        id: metrics
        font.family: Theme.serif
        font.pixelSize: 100
    }
    Repeater {
        model: arc.capitals.length

        Text {
            required property int index
            readonly property real angle: ((arc.starts[index] + arc.starts[index + 1]
                                            - arc.starts[arc.starts.length - 1]) / 2 || 0) * arc.em / arc.radius

            x: arc.radius * Math.sin(angle) - width / 2
            y: arc.radius * (Math.cos(angle) - 1) - height / 2
            rotation: -angle * 180 / Math.PI
            color: arc.color
            font.family: Theme.serif
            font.pixelSize: arc.em
            text: arc.capitals.charAt(index)
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }
}
