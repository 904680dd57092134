// Dims the whole screen and keeps every touch from what lies beneath.
import QtQuick
import Quenby

Rectangle {
    id: backdrop

    // The area that swallows touches: the backdrop, or one of its children.
    property Item guarded: backdrop

    anchors.fill: parent
    color: Theme.backdrop

    MouseArea {
        anchors.fill: backdrop.guarded
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
