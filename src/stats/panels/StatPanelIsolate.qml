// A single-game edition's statistics. It fills the place that it is given in the side menu.
import QtQuick
import Quenby

Item {
    anchors.fill: parent

    FitLabel {
        width: resetStats.x - Theme.gap
        height: Theme.touch
        color: Theme.brassLight
        font.pixelSize: Theme.textLarge
        font.weight: Font.DemiBold
        text: "Your statistics"
    }
    DangerButton {
        id: resetStats
        x: parent.width - width - statRows.gutter
        width: 170
        height: Theme.touch
        text: "Reset"
        textSize: Theme.textBody
    }
    StatList {
        id: statRows
        anchors.fill: parent
        anchors.topMargin: Theme.touch + Theme.gap
    }
}
