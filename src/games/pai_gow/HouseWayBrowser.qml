// The house ways with their rules, for choosing one. The marks below the text, one for each kind
// of hand, scroll the rules to where the way sets that kind.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TabbedTextPanel {
    id: browser

    property list<string> marks
    // 0 for none, otherwise the mark's number from 1.
    property int markIndex: 0
    // The block that the text scrolls to, -1 for the top; each new serial scrolls again.
    property int anchorBlock: -1
    property int anchorSerial: 0

    signal markTapped(int index)

    function scrollToAnchor() {
        const area = browser.textArea
        const item = anchorBlock >= 0 ? browser.page.blockAt(anchorBlock) : null
        const top = item ? item.y : 0
        area.contentY = Math.max(0, Math.min(top, area.contentHeight - area.height))
    }

    confirmText: "Play this way"
    // The last row of marks sits beside the confirm button.
    footerHeight: Math.max(0, markFlow.height - Theme.touch)
    onAnchorSerialChanged: scrollToAnchor()

    Flow {
        id: markFlow
        x: browser.textArea.x
        y: parent.height - height
        width: parent.width - x
        spacing: Theme.gapSmall

        Repeater {
            model: browser.marks

            TabItem {
                required property int index
                required property string modelData

                objectName: "mark" + (index + 1)
                width: implicitWidth - 22
                text: modelData
                textSize: Theme.textNote
                checkable: false
                current: index + 1 === browser.markIndex
                onClicked: browser.markTapped(index + 1)
            }
        }
    }
}
