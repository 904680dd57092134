// A button with a plain and a lit look, for HIghtLightButton.
import QtQuick
import Quenby

SecondaryButton {
    id: control

    textColor: litLook.visible && litLook.opacity > 0.5 ? Theme.ink : Theme.ivory
    background: null

    Item {
        anchors.fill: parent
        z: -1
        opacity: control.down ? 0.7 : 1

        Plate {
            id: normalLook
            anchors.fill: parent
            gradient: Theme.steel
        }
        Plate {
            id: litLook
            anchors.fill: parent
            visible: false
            gradient: Theme.gold
        }
    }
}
