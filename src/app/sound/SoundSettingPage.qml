// The sound page of a settings panel, for SoundSettingPanel.
import QtQuick
import Quenby

Column {
    width: parent ? parent.width : 0

    SwitchRow {
        id: overallSound
        text: "Sound"
        note: "Silences everything when off"
    }
    VolumeRow {
        id: effects
        name: "effects"
        text: "Effects"
    }
    VolumeRow {
        id: music
        name: "music"
        text: "Music"
    }
    Heading {
        topPadding: Theme.gapLarge
        bottomPadding: Theme.gapSmall
        text: "Playlist"
    }
    Column {
        id: tracks
        width: parent.width
    }
}
