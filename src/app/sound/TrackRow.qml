// A track of the playlist, with the controls preview<number> and track<number>.
import QtQuick
import Quenby

SettingRow {
    id: track

    property int number
    property bool playing: false
    property real progress: 0

    IconButton {
        objectName: "preview" + track.number
        glyph: track.playing ? "pause" : "play"
        tint: track.playing ? Theme.brass : Theme.ivory
        text: (track.playing ? "Stop " : "Play ") + track.text

        Rectangle {
            x: 14
            y: parent.height - 13
            width: parent.width - 2 * x
            height: 4
            visible: track.playing
            color: Theme.control

            Rectangle {
                width: parent.width * track.progress
                height: parent.height
                color: Theme.brass
            }
        }
    }
    ToggleSwitch {
        objectName: "track" + track.number
        text: track.text
    }
}
