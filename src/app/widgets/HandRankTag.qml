// A hand's name or an amount on a coloured plate, for HandRankTextItem.
import QtQuick
import Quenby

Item {
    width: 240
    height: 56

    // Its width follows the text's, and C++ sets it.
    Item {
        id: tagBox
        anchors.centerIn: parent
        height: parent.height
        clip: width < tagText.width

        Item {
            id: tagBackground

            // Multiplies the plate's own bronze.
            property color color: "white"

            anchors.fill: parent

            Plate {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(0.48 * parent.color.r, 0.33 * parent.color.g, 0.08, 1)
            }
        }
        Plate {
            id: pushBackground
            anchors.fill: parent
            visible: false
            radius: height / 2
            color: Theme.control
        }
        TextLabel {
            id: tagText
            anchors.centerIn: parent
            font.weight: Font.DemiBold
        }
    }
}
