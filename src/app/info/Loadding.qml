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
    JumpingText {
        id: loadingWord
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.gap
        jumpHeight: 16
        text: "Loading"
    }
}
