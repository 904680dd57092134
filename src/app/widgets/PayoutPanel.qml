// The pays, which slide out from under their header. `height` is the most room they may take.
import QtQuick
import Quenby

Item {
    id: panel

    readonly property int headerHeight: 60
    // Whether any bet's pays are on the list; the table offers no empty panel.
    property bool listed: true

    width: 344

    Item {
        y: panel.headerHeight / 2
        width: panel.width
        height: panel.height - y
        clip: true

        Plate {
            id: payOutTable
            width: parent.width
            height: Math.min(parent.height, payList.contentHeight + payList.y + 12)

            ScrollArea {
                id: payList
                Accessible.name: "Pay table"
                x: 8
                y: panel.headerHeight / 2 + 4
                width: parent.width - 14
                height: parent.height - y - 12
                gutter: 8
            }
        }
    }
    Plate {
        width: panel.width
        height: panel.headerHeight
        color: Theme.raised

        TextLabel {
            x: 20
            height: parent.height
            font.pixelSize: Theme.textNote
            font.weight: Font.DemiBold
            text: "Pay table"
        }
        Picture {
            x: parent.width - 48
            y: 16
            width: 28
            height: 28
            source: openPays.visible ? "Icon/down" : "Icon/up"
            tint: Theme.brass
        }
        TapArea {
            id: openPays
            anchors.centerIn: parent
            width: parent.width
            visible: false
            text: "Show the pay table"
        }
        TapArea {
            id: closePays
            anchors.centerIn: parent
            width: parent.width
            text: "Hide the pay table"
        }
    }
}
