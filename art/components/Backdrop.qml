// Dims the whole screen and keeps every touch from what lies beneath.
import QtQuick
import Quenby

Rectangle {
    id: backdrop

    // The area that swallows touches: the backdrop, or one of its children.
    property Item guarded: backdrop
    property bool counted: false

    function count(shown: bool) {
        Backdrops.shown += shown - counted
        counted = shown
    }

    anchors.fill: parent
    color: Theme.backdrop
    onVisibleChanged: count(visible)
    Component.onCompleted: count(visible)
    Component.onDestruction: count(false)

    MouseArea {
        anchors.fill: backdrop.guarded
        acceptedButtons: Qt.AllButtons
        // Taking the focus shuts an open list and ends typing.
        onPressed: focus = true
        onWheel: wheel => wheel.accepted = true
    }
}
