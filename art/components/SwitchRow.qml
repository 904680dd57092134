// A settings row that is one big switch.
import QtQuick
import Quenby

TapArea {
    id: control

    property string note
    property alias divided: switchLine.divided

    width: parent ? parent.width : 0
    implicitHeight: switchLine.implicitHeight
    checkable: true
    opacity: enabled ? 1 : 0.45

    SettingRow {
        id: switchLine
        text: control.text
        note: control.note

        SwitchTrack { on: control.checked }
    }
}
