// The second layout: one table's statistics, by variant and by period.
import QtQuick
import Quenby

ModalPanel {
    panelWidth: 1400
    panelHeight: 1020
    tools: SecondaryButton {
        id: allGames
        height: Theme.touch
        text: "All games"
        textSize: Theme.textBody
    }

    Heading {
        id: periodHeading
        text: "Period"
    }
    ChoiceRow {
        id: timeRanges
        anchors.top: periodHeading.bottom
        anchors.topMargin: Theme.gapSmall
        itemWidth: 194
        prefix: "range"
        model: ["All time", "Session"]
    }
    Heading {
        id: variantHeading
        anchors.top: timeRanges.bottom
        anchors.topMargin: Theme.gap
        text: "Variant"
    }
    ScrollArea {
        id: tabScroll
        Accessible.name: "Variants"
        anchors.top: variantHeading.bottom
        anchors.topMargin: Theme.gapSmall
        anchors.bottom: reset.top
        anchors.bottomMargin: Theme.gap
        width: timeRanges.width + gutter

        ChoiceRow {
            id: variantTabs
            width: parent.width
            itemWidth: width
            prefix: "variantTab"
        }
    }
    DangerButton {
        id: reset
        anchors.bottom: parent.bottom
        width: timeRanges.width
        height: Theme.touch
        text: "Reset"
        textSize: Theme.textBody
    }
    StatList {
        id: detail
        x: tabScroll.width + Theme.gap
        width: parent.width - x + gutter / 2
        height: parent.height
    }
}
