// An amount over a slider with minus and plus buttons, for CustomSlider.
import QtQuick
import Quenby

Item {
    width: 720
    height: 150

    FitLabel {
        id: sliderAmount
        width: parent.width
        height: 64
        color: Theme.brassLight
        font.pixelSize: Theme.textTitle
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
    IconButton {
        id: minus
        anchors.bottom: parent.bottom
        glyph: "minus"
        text: "Less"
    }
    ValueSlider {
        id: slider
        x: minus.width + Theme.gap
        y: minus.y
        width: parent.width - 2 * x
        text: "Amount"
        valueText: sliderAmount.text
    }
    IconButton {
        id: plus
        anchors.right: parent.right
        y: minus.y
        glyph: "plus"
        text: "More"
    }
}
