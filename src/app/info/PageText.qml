// A page of prose: see text_page.h.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Column {
    id: page

    property var blocks: []

    // For each block, the index of the head of the table it belongs to, or -1.
    readonly property var tableOf: {
        const heads = []
        let head = -1
        for (let i = 0; i < blocks.length; ++i) {
            const kind = blocks[i].kind
            head = kind === "head" ? i : kind === "row" ? head : -1
            heads.push(head)
        }
        return heads
    }
    // The widest unwrapped cell of each column of each table, by "head:column", and the blocks it
    // was measured on: a page shown before may have had a table under the same head, and its wide
    // cells must not squeeze this one's columns.
    property var natural: ({})
    property var measured: null

    function measure(head, column, width) {
        const fresh = measured !== blocks
        const key = head + ":" + column
        if (!fresh && width <= (natural[key] || 0))
            return
        const next = fresh ? {} : Object.assign({}, natural)
        next[key] = width
        measured = blocks
        natural = next
    }

    // The widths of a table's columns in `room`: each column as wide as its widest cell, the space
    // left shared out evenly; when they do not fit, the narrow columns keep their width and the
    // wide ones share what is left, wrapping.
    function columnWidths(head, columns, room) {
        const known = measured === blocks ? natural : {}
        const wanted = []
        for (let c = 0; c < columns; ++c)
            wanted.push((known[head + ":" + c] || 0) + (c > 0 ? Theme.gap : 0))
        const total = wanted.reduce((sum, w) => sum + w, 0)
        if (total <= room)
            return wanted.map(w => w + (room - total) / columns)
        const widths = wanted.slice()
        let open = wanted.map((w, c) => c)
        let left = room
        for (;;) {
            const share = left / open.length
            const narrow = open.filter(c => wanted[c] <= share)
            if (narrow.length === 0) {
                open.forEach(c => widths[c] = share)
                return widths
            }
            narrow.forEach(c => left -= wanted[c])
            open = open.filter(c => wanted[c] > share)
        }
    }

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
            readonly property int table: page.tableOf[index] ?? -1
            readonly property var widths: tabular ? page.columnWidths(table, columns,
                                                                      width - indent * 2) : []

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

                    // A table's columns are sized by their cells, measured unwrapped.
                    Paragraph {
                        id: cell

                        required property string modelData
                        required property int index
                        readonly property bool title: block.kind === "heading" || block.kind === "head"

                        width: block.tabular ? block.widths[index] ?? 0 : block.width - block.indent
                        topPadding: block.tabular ? 10 : 0
                        bottomPadding: block.tabular ? 5 : 0
                        color: title ? Theme.brass : index > 0 ? Theme.brassLight : Theme.ivory
                        font.pixelSize: block.kind === "heading" ? Theme.textLarge
                            : block.tabular ? Theme.textNote : Theme.textBody
                        font.weight: title ? Font.DemiBold : Font.Normal
                        horizontalAlignment: index > 0 ? Text.AlignRight : Text.AlignLeft
                        markup: modelData

                        Paragraph {
                            visible: false
                            enabled: block.tabular
                            wrapMode: Text.NoWrap
                            font: cell.font
                            markup: enabled ? cell.modelData : ""
                            // The table is known only once the page has read its blocks.
                            readonly property int table: block.table

                            function report() {
                                if (enabled && table >= 0)
                                    page.measure(table, cell.index, implicitWidth)
                            }

                            onImplicitWidthChanged: report()
                            onTableChanged: report()
                            Component.onCompleted: report()
                        }
                    }
                }
            }
        }
    }
}
