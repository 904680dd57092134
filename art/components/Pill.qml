// A short caption on a rounded plate that grows with it.
import QtQuick
import Quenby

Plate {
    id: pill

    property string text
    property alias textColor: pillLabel.color
    property alias textSize: pillLabel.font.pixelSize
    property real minimumWidth: 120

    implicitWidth: Math.max(minimumWidth, pillLabel.implicitWidth + height)
    implicitHeight: 56
    radius: height / 2

    TextLabel {
        id: pillLabel
        anchors.centerIn: parent
        font.weight: Font.DemiBold
        markup: pill.text
    }
}
