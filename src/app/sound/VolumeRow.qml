// A volume with its switch. The controls are named after `name`: effectsDown, effectsVolume,
// effectsUp and effectsSwitch.
import QtQuick
import Quenby

SettingRow {
    id: volume

    property string name

    IconButton {
        objectName: volume.name + "Down"
        flat: true
        glyph: "minus"
        text: volume.text + " quieter"
    }
    ValueSlider {
        objectName: volume.name + "Volume"
        width: Math.max(160, volume.width - 620)
        to: 100
        stepSize: 1
        text: volume.text + " volume"
    }
    IconButton {
        objectName: volume.name + "Up"
        flat: true
        glyph: "plus"
        text: volume.text + " louder"
    }
    TextLabel {
        objectName: volume.name + "Percent"
        width: 104
        height: Theme.touch
        rightPadding: Theme.gapSmall
        color: Theme.brassLight
        horizontalAlignment: Text.AlignRight
    }
    ToggleSwitch {
        objectName: volume.name + "Switch"
        text: volume.text
    }
}
