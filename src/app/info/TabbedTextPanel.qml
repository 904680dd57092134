// Pages of prose behind a column of tabs, for TextPanelWithToggleTabItem. With several groups of
// tabs, a row above chooses the group. With a `confirmText` it is a chooser with a `confirm` button.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: panel

    property string confirmText
    property var groups: []
    property int groupIndex: 0
    // The group that carries the now-playing mark.
    property int markedGroup: -1
    property list<string> tabs
    // A single tab shows only where this asks for it.
    property bool showsLoneTab: false
    property int tabIndex: 0
    property alias blocks: pageText.blocks
    property alias textArea: textScroll
    property alias page: pageText
    // Room kept below the text for what a panel adds there.
    property real footerHeight: 0
    // A single page of prose takes only the height it needs, up to the full panel.
    property bool fitsText: false

    signal groupTapped(int index)
    signal tabTapped(int index)

    // What the column of tabs, or the page with the button under it, needs, whichever is taller,
    // with the title bar and the margins: a panel that closes up to a short page binds to it.
    readonly property real wantedHeight: tabScroll.y
                                         + Math.max(tabScroll.visible ? tabScroll.contentHeight : 0,
                                                    pageText.height + footerHeight
                                                    + (confirm.visible ? confirm.height + Theme.gap : 0))
                                         + 114 + Theme.gap + 32

    panelWidth: 1640
    // The body lies under the title bar and above a margin of 32.
    panelHeight: fitsText ? Math.min(980, pageText.height + footerHeight + 114 + Theme.gap + 32)
                          : 980

    // A chooser's few tables wrap into rows; a long list, as the rules of every table, scrolls in
    // one row.
    readonly property bool fewGroups: groups.length <= 10
    readonly property real groupsHeight: groups.length < 2 ? 0
                                         : fewGroups ? groupFlow.implicitHeight : Theme.touch

    Component {
        id: groupTabDelegate

        TabItem {
            id: groupTab

            required property int index
            required property string modelData
            readonly property bool marked: index === panel.markedGroup

            objectName: "group" + index
            // The dot of the table being played stands in a margin of its own, clear of the name.
            width: implicitWidth - 22 + (marked ? 20 : 0)
            leftPadding: marked ? 36 : horizontalPadding
            text: modelData
            textSize: Theme.textNote
            checkable: false
            current: index === panel.groupIndex
            onClicked: panel.groupTapped(index)

            Box {
                x: 10
                y: 10
                width: 14
                height: 14
                radius: 7
                visible: groupTab.marked
                color: Theme.felt
            }
        }
    }
    Flow {
        id: groupFlow
        width: parent.width
        visible: panel.groups.length > 1 && panel.fewGroups
        spacing: Theme.gapSmall

        Repeater {
            model: groupFlow.visible ? panel.groups : []
            delegate: groupTabDelegate
        }
    }
    ListView {
        id: groupList
        Accessible.name: "Groups"
        width: parent.width
        height: visible ? Theme.touch : 0
        visible: panel.groups.length > 1 && !panel.fewGroups
        clip: true
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.gapSmall
        model: visible ? panel.groups : []
        currentIndex: panel.groupIndex
        highlightMoveDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 160
        preferredHighlightEnd: width - 160
        delegate: groupTabDelegate
    }
    ScrollArea {
        id: tabScroll
        Accessible.name: "Topics"
        y: panel.groupsHeight > 0 ? panel.groupsHeight + Theme.gap : 0
        width: panel.tabs.length > 1 || (panel.showsLoneTab && panel.tabs.length === 1) ? 400 : 0
        height: parent.height - y
        visible: width > 0
        spacing: Theme.gapSmall

        Repeater {
            model: panel.tabs

            TabItem {
                required property int index
                required property string modelData

                objectName: "tab" + index
                width: parent ? parent.width : 0
                text: modelData
                wraps: true
                checkable: false
                current: index === panel.tabIndex
                onClicked: panel.tabTapped(index)
            }
        }
    }
    ScrollArea {
        id: textScroll
        Accessible.name: "Text of the topic"
        x: tabScroll.visible ? tabScroll.width + Theme.gap : 0
        y: tabScroll.y
        width: parent.width - x
        height: (confirm.visible ? confirm.y - Theme.gap : parent.height) - y - panel.footerHeight

        PageText { id: pageText }
    }
    PrimaryButton {
        id: confirm
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 380
        visible: text !== ""
        text: panel.confirmText
    }
}
