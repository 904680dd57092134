// A number over its caption.
import QtQuick
import Quenby

Column {
    property alias text: figure.text
    property alias color: figure.color
    property alias caption: figureCaption.text

    TextLabel {
        id: figure
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.textTitle
        font.weight: Font.Bold
    }
    TextLabel {
        id: figureCaption
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.muted
        font.pixelSize: Theme.textSmall
    }
}
