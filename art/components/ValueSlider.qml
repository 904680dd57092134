// A slider. `text` is its accessible name, and `valueText`, the amount shown beside it, what a
// screen reader reads for where it stands.
import QtQuick
import Quenby

SliderBase {
    id: control

    property string text
    property string valueText

    implicitWidth: 420
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    snapMode: SliderBase.SnapAlways
    opacity: enabled ? 1 : 0.45
    Accessible.name: text
    Accessible.description: valueText

    background: Box {
        y: (control.height - height) / 2
        width: control.width
        height: 14
        radius: 7
        color: Theme.control

        Box {
            width: control.handle.x + control.handle.width / 2
            height: parent.height
            radius: 7
            color: Theme.brass
        }
    }
    handle: Box {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: 52
        height: 52
        radius: 26
        color: control.pressed ? Theme.brassLight : Theme.ivory
        border.color: Theme.brassDark
        border.width: 4
    }
}
