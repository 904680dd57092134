// The busy indicator. Nothing can be tapped while it shows.
import QtQuick
import Quenby

Backdrop {
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Loading"

    Picture {
        id: spinner
        anchors.centerIn: parent
        source: "Effect/ring"
    }
}
