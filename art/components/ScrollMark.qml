// The bar at the right edge of a Flickable or ListView that overflows.
import QtQuick
import Quenby

Box {
    required property Flickable view

    parent: view
    x: view.width - width
    y: (view.height - height) * Math.max(0, Math.min(1,
        (view.contentY - view.originY) / Math.max(1, view.contentHeight - view.height)))
    width: 6
    height: Math.max(48, view.height * view.height / Math.max(1, view.contentHeight))
    radius: 3
    visible: view.contentHeight > view.height + 1
    color: view.moving ? Theme.brass : Theme.edge
}
