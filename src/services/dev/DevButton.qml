// A small button of the developer tools.
import QtQuick
import Quenby

TapArea {
    id: control

    implicitWidth: devCaption.implicitWidth + 2 * Theme.gap

    background: Plate {
        radius: Theme.radiusSmall
        color: control.down ? Theme.control : Theme.raised
    }

    TextLabel {
        id: devCaption
        anchors.centerIn: parent
        font.pixelSize: Theme.textNote
        text: control.text
    }
}
