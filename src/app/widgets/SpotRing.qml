// The circle and caption of a bet, printed on the felt: ivory, or brass for a `side` bet.
import QtQuick
import Quenby

Box {
    id: ring

    property string text
    property bool side: false
    // A small spot squeezed between others may write its name smaller.
    property real captionSize: 23
    // Tells the lab's layout checks that this is a spot.
    readonly property bool spotRing: true

    width: 116
    height: width
    radius: width / 2
    color: "#1E000000"
    border.color: side ? "#C0E3C06B" : "#B0FBF7EE"
    border.width: 3

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: ring.height + 8
        color: ring.side ? Theme.brass : Theme.ivory
        font.pixelSize: ring.captionSize
        text: ring.text
    }
}
