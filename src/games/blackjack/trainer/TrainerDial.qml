// A figure inside a ring, of which `share` is lit.
import QtQuick
import Quenby

Box {
    id: dial

    property string text
    property real share
    property color ringColor: Theme.good

    height: width
    radius: width / 2
    color: Theme.control

    Picture {
        anchors.fill: parent
        source: "Effect/doughnut"
        fill: dial.share
        tint: dial.ringColor
    }
    Box {
        anchors.fill: parent
        anchors.margins: 0.08 * dial.width
        radius: width / 2
        color: Theme.well
    }
    TextLabel {
        anchors.centerIn: parent
        font.pixelSize: Math.min(92, 0.34 * dial.width)
        font.weight: Font.Bold
        text: dial.text
    }
}
