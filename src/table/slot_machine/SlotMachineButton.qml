// Opens the slot machine. It shows the spins that are left and the time until the next free ones.
import QtQuick
import Quenby

TapArea {
    id: control

    property int spins: 0
    property bool noticeShown: false

    objectName: "slotMachine"
    implicitWidth: 230
    text: "Slot machine"

    background: Plate { color: control.down ? Theme.control : Theme.panel }

    Box {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 44
        radius: 8
        color: Theme.ivory

        TextLabel {
            anchors.centerIn: parent
            color: Theme.red
            font.pixelSize: 32
            font.weight: Font.ExtraBold
            text: "777"
            Accessible.ignored: true
        }
        Box {
            id: notice
            x: parent.width - 11
            y: -8
            width: 18
            height: 18
            radius: 9
            objectName: "slotMachineNotice"
            visible: control.noticeShown
            color: Theme.red
            border.color: Theme.brassLight
            border.width: 2
        }
    }
    FitLabel {
        x: 106
        y: 10
        width: control.width - x - 10
        height: 32
        font.pixelSize: Theme.textNote
        font.weight: Font.DemiBold
        text: control.spins + (control.spins === 1 ? " spin" : " spins")
    }
    FitLabel {
        id: countdown
        x: 106
        y: 41
        width: control.width - x - 10
        height: 28
        color: Theme.muted
        font.pixelSize: Theme.textSmall
    }
}
