// One play of a strategy chart. `action` is a BlackjackTrainerAction.
import QtQuick
import Quenby

Rectangle {
    id: cell

    required property int action

    color: ["#2E9E66", "#EDE7D8", "#E9C35F", "#3D86D6", "#7C62CF", "#C8324A", "#B4478F", "#C8622B"][action]

    Behavior on color {
        enabled: cell.visible

        ColorAnimation { duration: 700 }
    }

    TextLabel {
        anchors.centerIn: parent
        color: cell.action === 1 || cell.action === 2 ? Theme.ink : "white"
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
        text: ["P", "H", "S", "Dh", "Ds", "Rh", "Rp", "Rs"][cell.action]
    }
}
