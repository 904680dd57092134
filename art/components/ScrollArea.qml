// A column that scrolls, with a bar while it overflows. Its children are stacked in the node
// `content`, and take `width: parent.width`.
import QtQuick
import Quenby

Flickable {
    id: area

    default property alias rows: content.data
    property alias spacing: content.spacing
    // Room at the right for the bar.
    property real gutter: Theme.gap

    clip: true
    contentWidth: width
    contentHeight: content.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: content
        parent: area.contentItem
        width: area.width - area.gutter
    }
    ScrollMark { view: area }
}
