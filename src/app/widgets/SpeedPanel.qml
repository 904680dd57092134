// The pace of the table: a tap lights one more mark.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TapArea {
    id: control

    property int level: 2

    width: 158
    visible: false
    text: "Speed"

    background: Plate { color: control.down ? Theme.control : Theme.panel }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 9
        color: Theme.muted
        text: control.text
    }
    Repeater {
        model: 4

        Picture {
            required property int index

            x: 18 + 31 * index
            y: 39
            width: 31
            height: 31
            source: "Icon/play"
            tint: index < control.level ? Theme.brass : Theme.control
        }
    }
}
