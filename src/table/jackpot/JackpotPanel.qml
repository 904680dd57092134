// The jackpot's amount in the top bar. A tap opens its prizes.
import QtQuick
import Quenby

TapArea {
    id: control

    implicitWidth: 380
    text: "Jackpot"

    background: Plate {
        radius: height / 2
        color: control.down ? Theme.control : Theme.panel
    }

    Heading {
        id: jackpotCaption
        x: 36
        height: parent.height
        text: "Jackpot"
    }
    FitLabel {
        id: jackpotValue
        anchors.fill: parent
        anchors.leftMargin: jackpotCaption.x + jackpotCaption.width + Theme.gapSmall
        anchors.rightMargin: 32
        color: Theme.brassLight
        font.pixelSize: Theme.textTitle
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors.centerIn: jackpotValue
        visible: jackpotValue.text === ""
        spacing: Theme.gapSmall

        Repeater {
            model: 3

            Box {
                width: 10
                height: 10
                radius: 5
                color: Theme.edge
            }
        }
    }
}
