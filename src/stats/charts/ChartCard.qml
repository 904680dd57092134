// What the charts share: a captioned plate, its entries, and the clock of its entry animation.
// See chart.h.
import QtQuick
import Quenby

Box {
    id: card

    property alias caption: cardCaption.text
    // Each has a name, a share of the full scale, the sum of the shares before it, and isRest.
    property var entries: []
    // For each entry: how far it has grown, from 0 to 1, how far it has faded in, the figure
    // that it shows by now, and its share as counted so far.
    property var growth: []
    property var fades: []
    property var figures: []
    property var percents: []

    readonly property var colours: ["#E3C06B", "#3FBF8A", "#E5566C", "#5AA9E6", "#B48CE8"]

    function colourOf(index) {
        return entries[index] && entries[index].isRest ? "#71868C" : colours[index % colours.length]
    }

    width: parent ? parent.width : 0
    height: entries.length > 0 ? 500 : 150
    radius: Theme.radius
    color: Theme.raised

    TextLabel {
        id: cardCaption
        x: Theme.gapLarge
        y: Theme.gap
        color: Theme.brassLight
        font.pixelSize: Theme.textLarge
        font.weight: Font.DemiBold
    }
    TextLabel {
        x: Theme.gapLarge
        y: 84
        visible: card.entries.length === 0
        color: Theme.muted
        text: "Nothing to show yet."
    }
}
