// One line of typed text. `placeholderText` is also its accessible name.
import QtQuick
import Quenby

TextFieldBase {
    id: control

    implicitWidth: 480
    implicitHeight: Theme.touch
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    color: Theme.ivory
    selectionColor: Theme.brass
    selectedTextColor: Theme.ink
    font.family: Theme.sans
    font.pixelSize: Theme.textBody
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: placeholderText

    background: Plate {
        color: Theme.well
        border.color: control.activeFocus ? Theme.brass : Theme.edge

        TextLabel {
            x: control.leftPadding
            height: parent.height
            visible: control.length === 0 && control.preeditText === ""
            color: Theme.muted
            text: control.placeholderText
        }
    }
}
