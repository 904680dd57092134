// One row of a statistics page: see stat_info_item.h. A ratio fills the row by its share.
import QtQuick
import Quenby

Item {
    id: row

    property bool separator: false
    property bool heading: false
    property bool negative: false
    property bool money: false
    property real share: 0
    property var cards: []

    readonly property bool narrow: width < 760

    width: parent ? parent.width : 0
    height: separator ? 15 : cards.length > 0 ? 132 : 58

    Box {
        anchors.fill: parent
        visible: !row.separator && !row.heading
        radius: Theme.radiusSmall
        color: Theme.raised

        Box {
            width: Math.max(2 * radius, parent.width * row.share)
            height: parent.height
            visible: row.share > 0
            radius: parent.radius
            color: Theme.felt
            opacity: 0.5
        }
    }
    FitLabel {
        id: statName
        x: row.heading ? 4 : Theme.gap
        width: count.x - x - Theme.gapSmall
        height: parent.height
        visible: !row.separator
        verticalAlignment: row.heading ? Text.AlignBottom : Text.AlignVCenter
        bottomPadding: row.heading ? Theme.gapSmall : 0
        color: row.heading ? Theme.brass : Theme.ivory
        // A heading is set as the panels' headings are.
        font.capitalization: row.heading ? Font.AllUppercase : Font.MixedCase
        font.letterSpacing: row.heading ? 2 : 0
        font.pixelSize: row.heading ? Theme.textSmall : row.narrow ? Theme.textNote : Theme.textBody
        font.weight: row.heading ? Font.Bold : Font.Medium
    }
    TextLabel {
        id: count
        x: (percent.visible ? percent.x : row.width - Theme.gap) - width
        height: parent.height
        color: row.negative ? Theme.bad : row.money ? Theme.brassLight : Theme.ivory
        font.pixelSize: statName.font.pixelSize
        font.weight: percent.visible ? Font.Medium : Font.Bold
    }
    FitLabel {
        id: percent
        x: row.width - width - Theme.gap
        width: row.narrow ? 116 : 150
        height: parent.height
        color: row.share > 0 ? Theme.brassLight : Theme.muted
        font.pixelSize: statName.font.pixelSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignRight
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Repeater {
            model: row.cards

            Picture {
                required property int modelData

                width: 80
                height: 112
                source: "Card/" + modelData
            }
        }
    }
}
