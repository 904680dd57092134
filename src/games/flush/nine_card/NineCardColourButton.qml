// A colour to play at Nine Card Fortune Flush, offered on the felt before each hand: its name beside
// its two suits.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

SecondaryButton {
    id: button

    property bool red: true

    implicitWidth: 236
    implicitHeight: 80
    text: red ? "Red" : "Black"
    face: Gradient {
        GradientStop { position: 0; color: button.red ? "#C8344A" : "#39434B" }
        GradientStop { position: 1; color: button.red ? "#8E1A2C" : "#161B20" }
    }
    rim: red ? "#F08A98" : "#8A969E"
    contentItem: Row {
        spacing: 12

        Repeater {
            model: button.red ? [2, 3] : [0, 1]

            Picture {
                required property int modelData

                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                source: "Suit/" + modelData
                tint: button.red ? "#FFE3E7" : "#E6ECEF"
            }
        }
        FitLabel {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.ivory
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            text: button.text
        }
    }
}
