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
                z: isPicked ? 1 : 0
                width: bar.pitch
                height: bar.height
                visible: false
                text: bar.captions[index]
                Accessible.name: "Bet a chip of " + text

                readonly property bool isPicked: bar.selected === chip.index
                // A chip that is only picked stands still under the tap: its ring tells the pick.
                readonly property bool givesWay: bar.selected < 0

                // Where a tap picks the chip, the chips stand smaller, so that the one picked
                // stands out a third larger within the strip, its ring pulsing.
                Item {
                    objectName: "barChip"
                    anchors.centerIn: parent
                    width: bar.selected < 0 ? 102 : 86
                    height: width
                    scale: chip.isPicked ? 1.3 : 1

                    Box {
                        anchors.fill: parent
                        radius: width / 2
                        visible: chip.isPicked
                        color: "transparent"
                        border.color: Theme.brassLight
                        border.width: 3

                        SequentialAnimation on opacity {
                            running: chip.isPicked
                            loops: 999
                            NumberAnimation { to: 0.5; duration: 350 }
                            NumberAnimation { to: 1; duration: 350 }
                        }
                    }
                    Picture {
                        id: chipPicture
                        anchors.centerIn: parent
                        width: bar.selected < 0 ? 102 : 80
                        height: width
                        source: "Chip/" + chip.index
                    }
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
