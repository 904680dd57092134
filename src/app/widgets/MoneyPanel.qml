// An amount under its caption, for UserMoneyPanel.
import QtQuick
import Quenby

Item {
    id: panel

    property string caption
    property color color: Theme.ivory

    width: 180
    height: 104

    Heading {
        y: 14
        color: Theme.muted
        text: panel.caption
    }
    FitLabel {
        id: moneyText
        y: 42
        width: parent.width
        height: 50
        color: panel.color
        font.pixelSize: Theme.textTitle
        font.weight: Font.Bold
        minimumPixelSize: 6
        text: "0"
    }
}
