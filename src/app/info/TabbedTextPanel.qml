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
    property int tabIndex: 0
    property alias blocks: pageText.blocks
    property alias textArea: textScroll
    property alias page: pageText
    // Room kept below the text for what a panel adds there.
    property real footerHeight: 0

    signal groupTapped(int index)
    signal tabTapped(int index)

    panelWidth: 1640
    panelHeight: 980

    // The tables of a shared chooser, in as many rows as they need.
    Flow {
        id: groupList
        width: parent.width
        height: visible ? implicitHeight : 0
        visible: groupRepeater.count > 1
        spacing: Theme.gapSmall

        Repeater {
            id: groupRepeater
            model: panel.groups

            TabItem {
                id: groupTab

                required property int index
                required property string modelData

                objectName: "group" + index
                width: implicitWidth - 22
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
                    visible: groupTab.index === panel.markedGroup
                    color: Theme.felt
                }
            }
        }
    }
    ScrollArea {
        id: tabScroll
        Accessible.name: "Topics"
        y: groupList.visible ? groupList.height + Theme.gap : 0
        width: panel.tabs.length > 1 ? 400 : 0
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
