// The side bets settled at the deal, each with its stake and, once shown, what it made counting
// up or a lost mark: for PaiGowSidebetPanel. A bet that was not placed has no row.
import QtQuick
import Quenby

Plate {
    id: overlay

    component BetLine: Item {
        id: line

        property string name
        property string title

        objectName: name + "Row"
        width: parent ? parent.width : 0
        height: 44
        visible: false

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            elide: Text.ElideRight
            color: Theme.brassLight
            font.pixelSize: Theme.textNote
            text: line.title
        }
        TextLabel {
            objectName: line.name + "Bet"
            anchors.verticalCenter: parent.verticalCenter
            x: 156
            color: Theme.ivory
            font.pixelSize: Theme.textNote
            text: "0"
        }
        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: win.left
            visible: win.visible
            color: Theme.good
            font.pixelSize: Theme.textNote
            font.weight: Font.DemiBold
            text: "+"
        }
        TextLabel {
            id: win
            objectName: line.name + "Win"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            visible: false
            color: Theme.good
            font.pixelSize: Theme.textNote
            font.weight: Font.DemiBold
            text: "0"
        }
        TextLabel {
            objectName: line.name + "Lost"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            visible: false
            color: Theme.bad
            font.pixelSize: Theme.textNote
            font.weight: Font.DemiBold
            text: "Lost"
        }
    }

    width: 360
    height: list.height + 2 * Theme.gap
    radius: 16
    color: "#d90b1614"
    border.width: 2
    visible: false

    Column {
        id: list
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        Heading { text: "Side bets at the deal" }
        BetLine { name: "emperor"; title: "Emperor" }
        BetLine { name: "insurance"; title: "Insurance" }
        BetLine { name: "lucky8s"; title: "Lucky 8s" }
        BetLine { name: "jokolo"; title: "Jokolo" }
    }
}
