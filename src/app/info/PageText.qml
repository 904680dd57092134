// A page of prose: see text_page.h.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Column {
    id: page

    property var blocks: []

    // The item of block `index`, laid out, or null.
    function blockAt(index) {
        forceLayout()
        return repeater.itemAt(index)
    }

    width: parent ? parent.width : 0

    Repeater {
        id: repeater
        model: page.blocks

        Item {
            id: block

            required property var modelData
            required property int index
            readonly property string kind: modelData.kind
            readonly property bool tabular: kind === "head" || kind === "row"
            readonly property int columns: modelData.cells.length
            readonly property real lead: index === 0 || kind === "row" ? 0
                : kind === "heading" ? Theme.gapLarge
                : kind === "bullet" ? Theme.gapSmall : 20
            readonly property real indent: kind === "bullet" ? 36 : tabular ? 20 : 0

            width: page.width
            height: lead + cells.height

            Box {
                y: block.lead
                width: parent.width
                height: cells.height
                visible: block.tabular && (block.kind === "head" || block.index % 2 === 0)
                radius: Theme.radiusSmall
                color: block.kind === "head" ? Theme.well : Theme.raised
            }
            Rectangle {
                x: 8
                y: block.lead + 13
                width: 10
                height: 10
                visible: block.kind === "bullet"
                rotation: 45
                color: Theme.brass
            }
            Row {
                id: cells
                x: block.indent
                y: block.lead

                Repeater {
                    model: block.modelData.cells

                    // The first column of a table names the row, and is twice as wide.
                    Paragraph {
                        required property string modelData
                        required property int index
                        readonly property bool title: block.kind === "heading" || block.kind === "head"

                        width: (block.width - block.indent * (block.tabular ? 2 : 1))
                               * (index === 0 ? 2 : 1) / (block.columns + 1)
                        topPadding: block.tabular ? 10 : 0
                        bottomPadding: block.tabular ? 5 : 0
                        color: title ? Theme.brass : index > 0 ? Theme.brassLight : Theme.ivory
                        font.pixelSize: block.kind === "heading" ? Theme.textLarge
                            : block.tabular ? Theme.textNote : Theme.textBody
                        font.weight: title ? Font.DemiBold : Font.Normal
                        horizontalAlignment: index > 0 ? Text.AlignRight : Text.AlignLeft
                        markup: modelData
                    }
                }
            }
        }
    }
}
