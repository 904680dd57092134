// A small button with an icon before its text.
import QtQuick
import Quenby

SecondaryButton {
    id: control

    property string glyph

    height: Theme.touch
    leftPadding: 60
    textSize: Theme.textBody

    Picture {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        source: "Icon/" + control.glyph
        tint: Theme.brass
    }
}
