// One line of the higher-hand panel's details, for HigherHandRankDetailItem.
import QtQuick
import Quenby

Item {
    id: line

    component SmallCards: Row {
        anchors.verticalCenter: parent.verticalCenter
        scale: 0.68
        transformOrigin: Item.Left
        spacing: Theme.gapSmall
    }

    width: parent ? parent.width : 0
    height: 180
    clip: true

    FitLabel {
        id: chance
        width: 380
        height: parent.height
    }
    SmallCards {
        id: handCards
        x: 400
    }
    SecondaryButton {
        id: showPossible
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        textSize: Theme.textNote
        text: "Which cards?"
    }
    Divider { anchors.bottom: parent.bottom }
    Plate {
        id: strip
        y: 6
        width: parent.width
        height: parent.height - 12
        visible: false
        color: Theme.raised

        MouseArea { anchors.fill: parent }
        SmallCards {
            id: possibleCards

            // A few cards stand in the middle; a long run starts at the left.
            property bool centred: false

            x: centred ? (parent.width - width * scale) / 2 : Theme.gap
        }
        IconButton {
            id: closePossible
            x: parent.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            glyph: "close"
            text: "Close"
        }
    }
}
