// An on/off switch alone. Its `text` is only its accessible name.
import QtQuick
import Quenby

TapArea {
    id: control

    implicitWidth: 100
    checkable: true
    opacity: enabled ? 1 : 0.45

    SwitchTrack {
        anchors.centerIn: parent
        on: control.checked
    }
}
