// A drop-down list, whose items are named <prefix>0, <prefix>1 and so on. It opens over its
// siblings, so inside a scroll area use a ChoiceRow.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TapArea {
    id: control

    property var model: []
    property int currentIndex: 0
    property string prefix: "option"
    property bool open: false
    property bool opensUp: false
    // The items from this index on are greyed out, and a tap on one changes nothing.
    property int activeCount: model.length
    // What the items choose, which a screen reader says before each: "Decks: 2".
    property string subject
    // The items are made when the list first opens.
    property bool opened: false

    signal picked(int index)

    implicitWidth: 360
    z: open ? 10 : 0
    leftPadding: Theme.gap
    rightPadding: 68
    text: model[currentIndex] ?? ""
    Accessible.name: subject ? subject + ": " + text : text
    onClicked: open = !open
    onVisibleChanged: if (!visible) open = false
    // Only one item has the focus, so opening a list closes any other.
    onOpenChanged: {
        focus = open
        if (open) opened = true
    }
    onFocusChanged: if (!focus) open = false

    background: Plate { color: Theme.well }
    // Made at the size that the list then gives it, so that it is laid out only once.
    contentItem: FitLabel {
        width: control.availableWidth
        height: control.availableHeight
        text: control.text
    }

    Picture {
        x: control.width - 56
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        source: control.open ? "Icon/up" : "Icon/down"
        tint: Theme.brass
    }
    Plate {
        y: control.opensUp ? -height - 8 : control.height + 8
        z: 1
        width: control.width
        height: control.model.length * Theme.touch
        visible: control.open
        color: Theme.raised

        Repeater {
            model: control.opened ? control.model : []

            TapArea {
                id: entry

                required property int index
                required property string modelData

                objectName: control.prefix + index
                y: index * height
                width: control.width
                horizontalPadding: Theme.gap
                text: modelData
                Accessible.name: control.subject ? control.subject + ": " + modelData : modelData
                opacity: index < control.activeCount ? 1 : 0.5
                onClicked: {
                    if (index < control.activeCount) {
                        control.open = false
                        control.currentIndex = index
                    }
                    control.picked(index)
                }

                contentItem: FitLabel {
                    width: entry.availableWidth
                    height: entry.availableHeight
                    color: entry.index === control.currentIndex ? Theme.brass : Theme.ivory
                    text: entry.text
                }
            }
        }
    }
}
