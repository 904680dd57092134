// One colour's four printed spots at Nine Card Fortune Flush, each marked with the colour's two
// suits. The set of the colour not played stands greyed until the next colour is chosen.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: set

    property bool red: true
    property bool greyed: false
    // The middles of the Ante, First 3, Player's 6 and 9 Card Bonus spots.
    property var places: []

    readonly property var captions: ["Ante", "First 3", "Player's 6", "Bonus"]

    opacity: greyed ? 0.42 : 1
    Behavior on opacity { NumberAnimation { duration: 300 } }

    Repeater {
        model: set.places.length

        SpotRing {
            required property int index

            x: set.places[index].x - width / 2
            y: set.places[index].y - height / 2
            side: index > 0
            text: set.captions[index]
            border.color: set.greyed ? "#70BFBFBF"
                                     : set.red ? "#D8E05A5A" : (index > 0 ? "#C0E3C06B" : "#B0FBF7EE")

            Row {
                anchors.centerIn: parent
                spacing: 4

                Repeater {
                    model: set.red ? [2, 3] : [0, 1]

                    Picture {
                        required property int modelData

                        width: 38
                        height: 38
                        source: "Suit/" + modelData
                        tint: set.greyed ? "#8C8C8C" : "#FFFFFF"
                        opacity: 0.55
                    }
                }
            }
        }
    }
}
