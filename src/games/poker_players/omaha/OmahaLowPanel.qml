// The human's low while he holds one: its five cards from the ace up, small, under a caption.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: panel

    // The faces of the low's cards, lowest first.
    property var cards: []

    width: cardRow.width + 32
    height: 117
    color: Theme.panel
    // Keeps off the cards, the trays, the lettering and the hands' names.
    readonly property bool resultWords: true

    TextLabel {
        x: 16
        y: 2
        height: 34
        text: "Your low"
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
        color: Theme.brassLight
    }
    Row {
        id: cardRow
        x: 16
        y: 36
        spacing: 6

        Repeater {
            model: panel.cards

            Picture {
                required property string modelData
                width: 52
                height: 73
                source: modelData
            }
        }
    }
}
