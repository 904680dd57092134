// One play of a strategy chart. `action` is a BlackjackTrainerAction; a cell
// given no play (None) keeps the play it last showed, and shows none before.
import QtQuick
import Quenby

Rectangle {
    id: cell

    readonly property var colours: ["#2E9E66", "#EDE7D8", "#E9C35F", "#3D86D6", "#7C62CF", "#C8324A", "#B4478F", "#C8622B"]
    readonly property var codes: ["P", "H", "S", "Dh", "Ds", "Rh", "Rp", "Rs"]
    required property int action
    property int shown: -1

    function follow() {
        if (action >= 0 && action < codes.length)
            shown = action;
    }

    onActionChanged: follow()
    Component.onCompleted: follow()

    color: shown < 0 ? "transparent" : colours[shown]

    Behavior on color {
        enabled: cell.visible

        ColorAnimation { duration: 700 }
    }

    TextLabel {
        anchors.centerIn: parent
        color: cell.shown === 1 || cell.shown === 2 ? Theme.ink : "white"
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
        text: cell.shown < 0 ? "" : cell.codes[cell.shown]
    }
}
