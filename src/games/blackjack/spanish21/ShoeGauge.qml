// What is left in the Spanish 21 shoe: a bar of the undealt cards, the yellow cut card at its
// place, and a note once the cut has come out. The scene sets the counts from the engine.
import QtQuick
import Quenby

Item {
    id: gauge

    property int images: 82
    property int dealtImages: 0
    property int cutImage: 0
    property bool isShuffleDue: false
    readonly property real step: bar.width / Math.max(images, 1)

    width: 210
    height: 58

    Rectangle {
        id: bar

        width: parent.width
        height: 22
        radius: 5
        color: Theme.well
        border.color: Theme.edge
        border.width: 2

        Rectangle {
            x: 3 + gauge.dealtImages * gauge.step
            y: 3
            width: Math.max(0, bar.width - 6 - gauge.dealtImages * gauge.step)
            height: bar.height - 6
            radius: 3
            color: Theme.ivory
            opacity: 0.85
        }
        Rectangle {
            visible: gauge.cutImage > 0
            x: Math.max(3, gauge.cutImage * gauge.step) - width / 2
            y: -5
            width: 6
            height: bar.height + 10
            radius: 2
            color: "#F2C12E"
            border.color: Theme.night
        }
    }
    FitLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + 6
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textNote
        font.weight: Font.Bold
        color: gauge.isShuffleDue ? Theme.brassLight : Theme.muted
        text: gauge.isShuffleDue ? "Shuffle after this hand" : "Cut card"
    }
}
