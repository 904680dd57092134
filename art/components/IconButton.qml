// A square button that shows "Icon/<glyph>". Its `text` is only its accessible name.
// A `flat` one has no plate.
import QtQuick
import Quenby

TapArea {
    id: control

    property string glyph
    property color tint: Theme.ivory

    opacity: enabled ? 1 : 0.45

    background: Plate {
        visible: !control.flat || control.down
        color: control.down ? Theme.control : Theme.panel
    }

    Picture {
        anchors.centerIn: parent
        width: 44
        height: 44
        source: "Icon/" + control.glyph
        tint: control.tint
    }
}
