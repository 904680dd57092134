// The four charts that compare the games.
import QtQuick
import Quenby

ScrollArea {
    spacing: Theme.gap
    Accessible.name: "Charts that compare the games"

    PieChart { id: totalChart }
    PieChart { id: winChart }
    PieChart { id: loseChart }
    BarChart {
        id: biggestWinChart
        caption: "Biggest win"
    }
}
