// The side bets settled at the deal, each with its stake and, once shown, what it made: for
// PaiGowSidebetPanel.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: overlay

    // Each {name, bet, result, won}; a bet not placed has no row.
    property var rows: []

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

        Repeater {
            model: overlay.rows

            Item {
                id: row

                required property var modelData

                width: list.width
                height: 44

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.brassLight
                    font.pixelSize: Theme.textNote
                    text: row.modelData.name
                }
                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 170
                    color: Theme.ivory
                    font.pixelSize: Theme.textNote
                    text: row.modelData.bet
                }
                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    color: row.modelData.won ? Theme.good : Theme.bad
                    font.pixelSize: Theme.textNote
                    font.weight: Font.DemiBold
                    text: row.modelData.result
                }
            }
        }
    }
}
