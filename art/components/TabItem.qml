// One of a group of tabs: siblings exclude each other.
import QtQuick
import Quenby

TapArea {
    id: control

    property int textSize: Theme.textBody
    property bool current: checked
    // In a column of tabs, a text too long for its line takes a second one and the tab grows,
    // rather than shrink below the size of its neighbours.
    property bool wraps: false
    readonly property bool twoLines: wraps && tabMeasure.advanceWidth > availableWidth

    implicitWidth: Math.max(140, tabMeasure.advanceWidth + 56)
    implicitHeight: twoLines ? Math.max(Theme.touch, contentItem.implicitHeight + 24) : Theme.touch
    horizontalPadding: 16
    checkable: true
    autoExclusive: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.PageTab

    background: Box {
        radius: Theme.radius
        color: control.down ? Theme.control : Theme.raised
        gradient: control.current ? Theme.gold : null
    }
    // Made at the size that the tab then gives it, so that it is laid out only once.
    contentItem: FitLabel {
        width: control.availableWidth
        height: control.availableHeight
        color: control.current ? Theme.ink : Theme.ivory
        font.pixelSize: control.textSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: control.twoLines ? Text.FixedSize : Text.HorizontalFit
        wrapMode: control.twoLines ? Text.WordWrap : Text.NoWrap
        lineHeight: control.twoLines ? 0.9 : 1
        text: control.text
    }

    TextMetrics {
        id: tabMeasure
        font.family: Theme.sans
        font.pixelSize: control.textSize
        font.weight: Font.DemiBold
        text: control.text
    }
}
