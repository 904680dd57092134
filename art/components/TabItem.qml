// One of a group of tabs: siblings exclude each other.
import QtQuick
import Quenby

TapArea {
    id: control

    property int textSize: Theme.textBody
    property bool current: checked

    implicitWidth: Math.max(140, tabMeasure.advanceWidth + 56)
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
