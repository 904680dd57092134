// The strip of chips to bet with, named chip0 to chip14. Seven show at a time.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: bar

    readonly property int pitch: 108
    // A table where a tap only picks the chip rings the one picked; -1 rings none.
    property int selected: -1
    readonly property var captions: ["1", "5", "10", "25", "100", "1K", "50K", "1M", "50M", "1B",
        "50B", "1T", "1 Quad", "1 Quin", "1 Sxt"]

    width: 7 * pitch + 2 * Theme.touch
    height: 112

    IconButton {
        id: lowerChips
        anchors.verticalCenter: parent.verticalCenter
        visible: chipStrip.contentX > 1
        flat: true
        glyph: "back"
        tint: Theme.brass
        text: "Lower chips"
    }
    Flickable {
        id: chipStrip
        Accessible.name: "Chips"
        x: Theme.touch
        width: 7 * bar.pitch
        height: parent.height
        clip: true
        contentWidth: bar.captions.length * bar.pitch
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Repeater {
            model: bar.captions.length

            TapArea {
                id: chip

                required property int index

                objectName: "chip" + index
                x: index * bar.pitch
                width: bar.pitch
                height: bar.height
                visible: false
                text: bar.captions[index]
                Accessible.name: "Bet a chip of " + text

                Box {
                    anchors.centerIn: parent
                    width: 108
                    height: 108
                    radius: width / 2
                    visible: bar.selected === chip.index
                    color: "transparent"
                    border.color: Theme.brassLight
                    border.width: 4
                }
                Picture {
                    id: chipPicture
                    anchors.centerIn: parent
                    width: bar.selected === chip.index ? 98 : 102
                    height: width
                    source: "Chip/" + chip.index
                }
            }
        }
    }
    IconButton {
        id: higherChips
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: chipStrip.contentX < chipStrip.contentWidth - chipStrip.width - 1
        flat: true
        glyph: "next"
        tint: Theme.brass
        text: "Higher chips"
    }
}
