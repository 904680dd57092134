// A royal flush fanned over the house's name. A single-game edition names its game beneath.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Rectangle {
    id: entry

    property int version
    property string gameName

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.42; color: "#0C4631" }
        GradientStop { position: 1; color: Theme.night }
    }

    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Repeater {
            model: [36, 40, 44, 48, 0]

            Picture {
                id: fanned

                required property int index
                required property int modelData

                x: 960 - width / 2
                y: 190
                width: 210
                height: 294
                source: "Card/" + modelData
                antialiasing: true
                transform: Rotation { origin.x: 105; origin.y: 620; angle: (fanned.index - 2) * 11 }
            }
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 590
            source: "Logo"
        }
        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 810
            color: Theme.brassLight
            font.family: Theme.serif
            font.pixelSize: Theme.textHuge
            text: entry.gameName
        }
    }
    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge + Device.safeBottom
        color: Theme.muted
        font.pixelSize: Theme.textSmall
        text: "Play money only  ·  Build " + entry.version
    }
}
