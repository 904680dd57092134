// One entry of the trainer's menu.
import QtQuick
import Quenby

TapArea {
    id: tile

    property string glyph
    property string note

    width: 300
    height: 212
    background: Plate { color: tile.down ? Theme.control : Theme.glass }

    Picture {
        x: Theme.gap
        y: Theme.gap
        width: 52
        height: 52
        source: "Icon/" + tile.glyph
        tint: Theme.brass
    }
    FitLabel {
        x: Theme.gap
        y: 88
        width: parent.width - 2 * x
        height: 40
        font.weight: Font.DemiBold
        text: tile.text
    }
    Paragraph {
        x: Theme.gap
        y: 130
        width: parent.width - 2 * x
        color: Theme.muted
        font.pixelSize: Theme.textSmall
        text: tile.note
    }
}
