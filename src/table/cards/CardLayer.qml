// Where a table's cards are drawn, with the shoe they come from and the tray they go to.
import QtQuick
import Quenby

Item {
    id: cards

    property point shoeAt: Qt.point(1790, 225)
    property point discardAt: Qt.point(1610, 225)
    // A table that draws a shoe of its own turns this one off.
    property bool showsShoe: true

    anchors.fill: parent

    Picture {
        visible: cards.showsShoe
        anchors.centerIn: shoeCard
        width: 180
        height: 195
        source: "Table/shoe"

        // The wood of the shoe, which no card on the felt may lie on.
        Item {
            objectName: "shoe"
            readonly property bool cardTray: true
            x: 25.5
            y: 9
            width: 129
            height: 170
        }

        Picture {
            id: shoeBack
            x: 42.75
            y: 45
            width: 94.5
            height: 132.3
        }
        Picture {
            anchors.fill: parent
            source: "Table/shoeLip"
        }
    }
    Picture {
        anchors.centerIn: discardCard
        width: 180
        height: 195
        source: "Table/discard"

        // Within its outer brass line.
        Item {
            objectName: "discardTray"
            readonly property bool cardTray: true
            x: 24
            y: 12
            width: 132
            height: 171
        }
    }
    Item {
        id: shoeCard
        x: cards.shoeAt.x
        y: cards.shoeAt.y
        scale: 0.7
    }
    Item {
        id: discardCard
        x: cards.discardAt.x
        y: cards.discardAt.y
        scale: 0.7
    }
}
