// Places for cards side by side around `at`. A `pitch` below a card's width overlaps them.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: row

    property point at
    property int count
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
            x: (index - (row.count - 1) / 2) * row.pitch - width / 2
            y: -height / 2
            scale: row.cardScale
            outlined: row.outlined
        }
    }
}
