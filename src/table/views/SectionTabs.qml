// One long text beside a column of tabs, one tab for each of its sections, for
// RulePanelWithTabToggleGroupItem. A tab tapped scrolls the text to its section; the lit tab
// follows the section in view as the text is scrolled.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: group

    property list<string> tabs
    // The block of the text where each tab's section begins.
    property var sectionBlocks: []
    property alias blocks: pageText.blocks
    // The tab whose toggle is on, -1 for none, and the tab that carries the mark, -1 for none.
    property int toggledIndex: -1
    property int markIndex: -1
    // Where each section begins, as a scroll value: 1 with the text at its top, 0 at its foot.
    readonly property var sectionValues: {
        const room = sectionText.contentHeight - sectionText.height
        const values = []
        for (let i = 0; i < sectionBlocks.length; ++i) {
            const item = pageText.blockAt(sectionBlocks[i])
            const top = item ? item.y : 0
            values.push(room > 0 ? 1 - Math.max(0, Math.min(top, room)) / room : 1)
        }
        return values
    }

    signal tabTapped(int index)

    ScrollArea {
        id: sectionTabs
        Accessible.name: "Sections"
        width: 400
        height: parent.height
        // Nine tabs fit the panel's height without scrolling.
        spacing: 6

        Repeater {
            model: group.tabs

            TabItem {
                id: tab

                required property int index
                required property string modelData
                readonly property bool marked: index === group.markIndex

                objectName: "section" + index
                width: parent ? parent.width : 0
                text: modelData
                wraps: true
                checkable: false
                // The mark is the lit tab; a toggle is on only until the next frame.
                current: tab.marked
                onClicked: group.tabTapped(index)
            }
        }
    }
    ScrollArea {
        id: sectionText
        Accessible.name: "Text of the sections"
        x: sectionTabs.width + Theme.gap
        width: parent.width - x
        height: parent.height

        PageText { id: pageText }
        // Room below the text, so that the last section too can be scrolled to the top.
        Item {
            width: parent.width
            height: {
                const last = group.sectionBlocks.length > 0
                             ? pageText.blockAt(group.sectionBlocks[group.sectionBlocks.length - 1])
                             : null
                const lastHeight = last ? pageText.height - last.y : pageText.height
                return Math.max(0, sectionText.height - lastHeight) + Theme.gapLarge
            }
        }
    }
}
