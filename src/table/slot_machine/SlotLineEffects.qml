// What marks the paying lines. It lies over the reels, three cells by three.
import QtQuick
import Quenby

Item {
    readonly property real reelPitch: width / 3
    readonly property real rowPitch: height / 3

    component Splash: Burst {
        count: 5
        reach: 260
    }
    component Amount: TextLabel {
        anchors.centerIn: parent
        visible: false
        color: Theme.brassLight
        font.pixelSize: Theme.textTitle
        font.weight: Font.ExtraBold

        Plate {
            z: -1
            anchors.fill: parent
            anchors.leftMargin: -18
            anchors.rightMargin: -18
            radius: height / 2
            border.color: Theme.brass
        }
    }

    SlotLines { id: lines }
    Picture {
        id: fire
        anchors.centerIn: parent
        width: 240
        height: 240
        visible: false
        source: "Slot/flame"

        Picture {
            anchors.centerIn: parent
            width: 150
            height: 150
            source: "Effect/spark"
        }
    }
    Item {
        id: splash1
        anchors.fill: parent

        Splash {}
        Splash {}
        Splash {}
    }
    Item {
        id: splash2
        anchors.fill: parent

        Splash { reach: 400 }
        Splash { reach: 400 }
        Splash { reach: 400 }
    }
    Item {
        id: amounts
        anchors.fill: parent

        Amount {}
        Amount {}
        Amount {}
        Amount {}
        Amount {}
    }
}
