// The strategy chart, for BlackjackTrainerSettingPanel.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: panel

    readonly property real gridWidth: (chart.width - 32) / 2
    readonly property real rowHeight: Math.floor((chart.height - Theme.gapSmall) / 21)
    // The key under the chart is made when the panel is first shown.
    property bool shown: false

    onVisibleChanged: if (visible) shown = true

    visible: false
    title: "Strategy chart"
    panelWidth: 1872
    panelHeight: 1032
    tools: TextLabel {
        rightPadding: Theme.gap
        color: Theme.muted
        font.pixelSize: Theme.textNote
        text: "Find your hand at the left, and the dealer's card along the top"
    }

    TrainerRuleLists {
        id: ruleLists
        z: 1
        width: 520
    }
    Item {
        id: chart
        x: ruleLists.width + Theme.gapLarge
        width: parent.width - x
        height: parent.height

        TrainerChartGrid {
            id: gridHard
            width: panel.gridWidth
            rowHeight: panel.rowHeight
            title: "Hard"
            hands: Array.from({ length: 17 }, (_, row) => String(row + 5))
        }
        TrainerChartGrid {
            id: gridSoft
            x: parent.width - width
            width: panel.gridWidth
            rowHeight: panel.rowHeight
            title: "Soft"
            hands: ["A,2", "A,3", "A,4", "A,5", "A,6", "A,7", "A,8", "A,9", "A,10"]
        }
        TrainerChartGrid {
            id: gridPair
            x: gridSoft.x
            y: gridSoft.height + Theme.gapSmall
            width: panel.gridWidth
            rowHeight: panel.rowHeight
            title: "Pairs"
            hands: ["2,2", "3,3", "4,4", "5,5", "6,6", "7,7", "8,8", "9,9", "10,10", "A,A"]
        }
    }
    Grid {
        anchors.bottom: parent.bottom
        rows: 3
        flow: Grid.TopToBottom
        columnSpacing: 64
        rowSpacing: 4

        Repeater {
            model: !panel.shown ? [] : ["Split", "Hit", "Stand", "Double, or else hit", "Double, or else stand",
                    "Surrender, or else hit", "Surrender, or else split", "Surrender, or else stand"]

            Row {
                id: meaning

                required property int index
                required property string modelData

                spacing: Theme.gapSmall

                TrainerChartCell {
                    width: 48
                    height: 34
                    action: meaning.index
                }
                TextLabel {
                    height: 34
                    font.pixelSize: Theme.textSmall
                    text: meaning.modelData
                }
            }
        }
    }
}
