// Places for cards side by side around `at`. A `pitch` below a card's width overlaps them. With
// `shown` below `count`, the first `shown` places stand round `at` and the rest wait, hidden.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: row

    property point at
    property int count
    property int shown: count
    property real pitch: Theme.cardWidth * cardScale + 14
    property real cardScale: 1
    property bool outlined: false

    x: at.x
    y: at.y

    Repeater {
        model: row.count

        CardPlace {
            required property int index

            objectName: "place"
            visible: index < row.shown
            x: (index - (row.shown - 1) / 2) * row.pitch - width / 2
            y: -height / 2
            scale: row.cardScale
            outlined: row.outlined
        }
    }
}
