// Nine Card Fortune Flush: the first three cards at the left and the last six beside them, the red
// spots along the rail to the left of the raise and the black spots to its right.
import QtQuick
import Quenby

SpotTable {
    id: table

    // Written by the table: the colour played, whether it has been chosen for this hand, and
    // whether it is being asked now.
    property bool red: true
    property bool colourChosen: false
    property bool askingColour: false

    // Along the rail, outward from the raise: Ante, First 3, Player's 6, 9 Card Bonus.
    readonly property var redPlaces: [Qt.point(985, 741), Qt.point(505, 607), Qt.point(665, 669),
                                      Qt.point(825, 714)]
    readonly property var blackPlaces: [Qt.point(1305, 741), Qt.point(1785, 607),
                                        Qt.point(1625, 669), Qt.point(1465, 714)]
    readonly property var places: red ? redPlaces : blackPlaces

    title: "Nine Card Fortune Flush"
    motto: "Four of one suit of your colour win · three push"
    // The lettering stands high, so that the winnings have the band between cards and spots.
    letteringY: 226
    winArea: Qt.rect(1110, 566, 330, 34)
    // Up out of the way of the last six cards.
    shoeAt: Qt.point(1800, 194)
    discardAt: Qt.point(1626, 194)

    NineCardSpotSet { red: true; places: table.redPlaces; greyed: table.colourChosen && !table.red }
    NineCardSpotSet { red: false; places: table.blackPlaces; greyed: table.colourChosen && table.red }

    Column {
        x: 1145 - width / 2
        y: 486
        spacing: 12
        visible: table.askingColour

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.brassLight
            font.pixelSize: Theme.textNote
            text: "Every bet pays on cards of your colour"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            NineCardColourButton { objectName: "red"; red: true }
            NineCardColourButton { objectName: "black"; red: false }
        }
    }

    CardRow { id: firstCards; at: Qt.point(717, 380); count: 3; cardScale: 0.85; outlined: true }
    CardRow { id: lastCards; at: Qt.point(1371, 380); count: 6; cardScale: 0.85; outlined: true }
    HandRankLabel { id: userHand; x: 600; y: 486; z: 4 }

    BetSpot { id: raiseSpot; at: Qt.point(1145, 750); text: "Raise" }

    // The chips of the colour played; the printed sets below show the spots themselves. A won side
    // bet keeps one stake beside its own and stands the rest in a row of stakes: the First 3 and
    // the Player's 6 just above their spots, clear of the flush's name, and the 9 Card Bonus in
    // two rows on the open felt under the last six cards, which lies beside it in either colour.
    BetSpot { id: anteSpot; at: table.places[0]; text: ""; color: "transparent"; border.width: 0 }
    WinRowSpot {
        id: first3Spot; at: table.places[1]
        winRoom: 194; winDx: table.red ? -15 : 15; winDy: -102
    }
    WinRowSpot {
        id: player6Spot; at: table.places[2]
        winRoom: 100; winDx: table.red ? 10 : -10; winDy: -91
    }
    WinRowSpot {
        id: bonus9Spot; at: table.places[3]
        winRoom: 494; winDx: 1145 - at.x; winDy: 525 - at.y; winRows: 2; winRowStep: 70
    }

    component WinRowSpot: BetSpot {
        text: ""
        color: "transparent"
        border.width: 0
        winChipScale: 0.5
        winGap: 6
        winStacksBeside: 1
    }
}
