// One avatar of the account popup, ringed in brass while it is the chosen one.
import QtQuick
import Quenby

TapArea {
    id: control

    width: 148
    height: 148
    checkable: true
    autoExclusive: true

    background: Box {
        radius: width / 2
        color: Theme.raised
        border.color: control.checked ? Theme.brassLight : "transparent"
        border.width: 5
    }

    Picture {
        id: portrait
        anchors.fill: parent
        anchors.margins: 9
        opacity: control.checked ? 1 : 0.75
    }
    Box {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 44
        height: 44
        radius: 22
        visible: control.checked
        gradient: Theme.gold

        Picture {
            anchors.fill: parent
            anchors.margins: 8
            source: "Icon/check"
            tint: Theme.ink
        }
    }
}
