// Train mode's statistics, for this visit to the table or for all time: for PaiGowPokerStatPanel.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    property string moneyLost: "0"

    title: "Train mode statistics"
    panelWidth: 1200
    panelHeight: 980
    tools: ChoiceRow {
        id: statPeriod
        objectName: "statPeriod"
        itemWidth: 220
        prefix: "period"
        textSize: Theme.textNote
        model: ["This session", "All time"]
    }

    StatList {
        id: statList
        objectName: "statList"
        width: parent.width
        height: parent.height - lost.height - Theme.gap
    }
    TextLabel {
        id: lost
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.brassLight
        font.pixelSize: Theme.textBody
        text: "Chips lost by settings other than the house way's: " + panel.moneyLost
    }
}
