// A caption on the plate "Banner/<kind>": win, bigwin, jackpot, lose or draw.
import QtQuick
import Quenby

Picture {
    id: plate

    property string kind
    property string text

    source: "Banner/" + kind
    // Keeps off the cards, the trays, the lettering and the hands' names.
    readonly property bool resultWords: true

    FitLabel {
        anchors.centerIn: parent
        width: 0.75 * parent.width
        color: plate.kind === "win" || plate.kind === "bigwin" ? Theme.ink : Theme.ivory
        font.pixelSize: 0.36 * plate.height
        font.weight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter
        markup: plate.text
    }
}
