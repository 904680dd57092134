// One hand of five cards around its middle, with its result tag below. The hand the player holds on
// has a tap target and a HELD mark over each card.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: hand

    property real cardScale: 1
    property bool holdable: false
    readonly property real pitch: Theme.cardWidth * cardScale + 12 * cardScale + 4

    width: 5 * pitch
    height: Theme.cardHeight * cardScale

    Repeater {
        model: 5

        Item {
            id: place

            required property int index

            objectName: "place" + index
            x: index * hand.pitch + (hand.pitch - width) / 2
            width: Theme.cardWidth * hand.cardScale
            height: Theme.cardHeight * hand.cardScale

            CardPlace {
                transformOrigin: Item.TopLeft
                scale: hand.cardScale
            }
            // The card itself is made here by the table.
            Item {
                objectName: "cardSlot"
                transformOrigin: Item.TopLeft
                scale: hand.cardScale
            }
            TapArea {
                objectName: "hold" + place.index
                anchors.fill: parent
                visible: hand.holdable
                text: "Hold card " + (place.index + 1)
            }
            Pill {
                objectName: "held"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height - 10
                height: 46
                minimumWidth: 110
                visible: false
                color: Theme.brassDark
                textColor: Theme.ink
                textSize: Theme.textNote
                text: "<b>HELD</b>"
            }
        }
    }

    // The hand's name and what it won, in the colour of the hand.
    Box {
        id: handResult

        property color tone: Theme.brass

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: hand.holdable ? 20 : -parent.height * 0.18
        width: resultRow.width + 36
        height: hand.holdable ? 58 : Math.max(34, 44 * hand.cardScale + 12)
        radius: height / 2
        visible: false
        color: Qt.rgba(tone.r * 0.22, tone.g * 0.22, tone.b * 0.22, 0.94)
        border.color: tone
        border.width: 3

        Row {
            id: resultRow
            anchors.centerIn: parent
            spacing: 14

            TextLabel {
                objectName: "handRankText"
                color: handResult.tone
                font.pixelSize: hand.holdable ? Theme.textBody : Math.max(18, 30 * hand.cardScale)
                font.weight: Font.Bold
            }
            TextLabel {
                objectName: "winMoney"
                color: Theme.ivory
                font.pixelSize: hand.holdable ? Theme.textBody : Math.max(18, 30 * hand.cardScale)
                font.weight: Font.Bold
            }
        }
    }
}
