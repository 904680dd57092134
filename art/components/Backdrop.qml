// Dims the whole screen and keeps every touch from what lies beneath.
import QtQuick
import Quenby

Rectangle {
    anchors.fill: parent
    color: Theme.backdrop

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
