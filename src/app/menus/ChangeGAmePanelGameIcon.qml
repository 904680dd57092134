// A game's tile in either menu, made from a record of `name`, `title`, `picture`, `playing` and
// `isNew`.
import QtQuick
import Quenby

TapArea {
    id: tile

    required property var modelData
    property real pictureHeight: (width - 16) * 200 / 320
    property bool advert: false
    // Whether the newest game's glow may run; the game menu lets it once it has opened.
    property bool glowing: true

    objectName: modelData.name
    text: modelData.title
    height: pictureHeight + 76
    scale: down ? 0.97 : 1

    background: Plate {
        color: Theme.raised
        border.color: tile.modelData.playing ? Theme.brass : Theme.hairline
        border.width: tile.modelData.playing ? 3 : 1.5
    }

    Picture {
        x: 8
        y: 8
        width: tile.width - 16
        height: tile.pictureHeight
        source: tile.modelData.picture
    }
    FitLabel {
        x: Theme.gapSmall
        y: tile.pictureHeight + 8
        width: tile.width - 2 * x
        height: tile.height - y - 2
        elide: Text.ElideRight
        minimumPixelSize: Theme.textSmall
        font.pixelSize: Theme.textNote
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        text: tile.text
    }
    ChangeGamePanelNewGameEffect { visible: tile.modelData.isNew && tile.glowing }
    Pill {
        x: 18
        y: tile.pictureHeight - height - 2
        height: 38
        visible: text !== ""
        gradient: tile.modelData.playing ? Theme.gold : Theme.ruby
        minimumWidth: 0
        text: tile.modelData.playing ? "Playing now" : tile.modelData.isNew ? "New" : ""
        textColor: tile.modelData.playing ? Theme.ink : Theme.ivory
        textSize: Theme.textSmall
    }
    Pill {
        x: tile.width - width - 18
        y: 18
        height: 38
        visible: tile.advert
        minimumWidth: 0
        text: "Ad"
        textSize: Theme.textSmall
    }
}
