// The five pay lines, in order. As a `guide` they are all drawn, without frames or lamps.
import QtQuick
import Quenby

Item {
    id: all

    property bool guide: false

    anchors.fill: parent

    SlotLine { row: -1; colour: "#2E86F0"; guide: all.guide }
    SlotLine { row: 0; colour: "#F0A000"; guide: all.guide }
    SlotLine { row: 1; colour: "#1FAE62"; guide: all.guide }
    SlotLine { slope: 1; colour: "#E8408C"; guide: all.guide }
    SlotLine { slope: -1; colour: "#9558F0"; guide: all.guide }
}
