// A hand and what it pays. It lights gold when it has paid and red when it has lost.
import QtQuick
import Quenby

Box {
    id: row

    property string text
    property string pay
    property bool won: false
    property bool lost: false

    width: parent ? parent.width : 0
    height: 40
    radius: 10
    color: won || lost ? "white" : "transparent"
    gradient: won ? Theme.gold : lost ? Theme.ruby : null

    FitLabel {
        x: Theme.gapSmall
        width: rowPay.x - x - 8
        height: parent.height
        color: row.won ? Theme.ink : Theme.ivory
        font.pixelSize: 23
        text: row.text
    }
    TextLabel {
        id: rowPay
        x: row.width - width - Theme.gapSmall
        height: parent.height
        color: row.won ? Theme.ink : Theme.brassLight
        font.pixelSize: 23
        font.weight: Font.Bold
        text: row.pay
    }
}
