// Why the app cannot start, for a player who started it from a menu and reads no error stream.
// It stands alone in a small window: no store, scene or table is there behind it.
import QtQuick
import Quenby

Rectangle {
    id: notice

    property string text
    signal answered()

    width: 1920
    height: 1080
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.42; color: "#0C4631" }
        GradientStop { position: 1; color: Theme.night }
    }
    Accessible.role: Accessible.Dialog
    Accessible.name: text

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        source: "Logo"
    }
    // The button keeps its place however long the words are.
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        width: 1440
        height: 600
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: 2

        Paragraph {
            x: 64
            y: 56
            width: parent.width - 128
            height: okButton.y - y - 40
            font.pixelSize: Theme.textLarge
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: notice.text
        }
        PrimaryButton {
            id: okButton
            objectName: "ok"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 56
            width: 280
            text: "OK"
            onClicked: notice.answered()
        }
    }
}
