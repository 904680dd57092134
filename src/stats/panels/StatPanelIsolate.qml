// A single-game edition's statistics. It fills the place that it is given in the side menu, and
// stands as the other layouts do: a heading, the rows, and Reset at the lower left.
import QtQuick
import Quenby

Item {
    // As tall as the heading, every row and Reset: the menu closes up to it.
    readonly property real wantedHeight: statHeading.height + Theme.gapSmall + statRows.contentHeight
                                         + Theme.gap + resetStats.height

    anchors.fill: parent

    Heading {
        id: statHeading
        text: "Your statistics"
    }
    StatList {
        id: statRows
        anchors.top: statHeading.bottom
        anchors.topMargin: Theme.gapSmall
        anchors.bottom: resetStats.top
        anchors.bottomMargin: Theme.gap
        width: parent.width
    }
    DangerButton {
        id: resetStats
        anchors.bottom: parent.bottom
        width: 400
        height: Theme.touch
        text: "Reset"
        textSize: Theme.textBody
    }
}
