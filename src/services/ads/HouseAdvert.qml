// A full-screen advert for one of our games. Its close button appears when the countdown ends.
import QtQuick
import Quenby

Backdrop {
    id: advert

    required property string game
    required property string tile
    required property string headline
    required property string pitch
    required property int seconds
    property int secondsLeft: seconds

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#12343A" }
        GradientStop { position: 1; color: Theme.night }
    }
    Accessible.role: Accessible.Dialog
    Accessible.name: "Advert for " + game

    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Picture {
            anchors.centerIn: poster
            width: 1300
            height: 1300
            opacity: 0.3
            source: "Effect/rays"
            tint: Theme.brass
        }
        Picture {
            id: poster
            x: 130
            y: 290
            width: 800
            height: 500
            source: advert.tile
        }
        Column {
            x: 1040
            anchors.verticalCenter: poster.verticalCenter
            width: 760
            spacing: Theme.gap

            Heading {
                font.pixelSize: Theme.textLarge
                text: advert.game
            }
            Paragraph {
                width: parent.width
                font.family: Theme.serif
                font.pixelSize: 104
                lineHeight: 0.85
                text: advert.headline
            }
            Paragraph {
                width: parent.width
                bottomPadding: Theme.gap
                color: Theme.muted
                font.pixelSize: Theme.textLarge
                text: advert.pitch
            }
            Picture {
                width: 384
                height: 120
                source: "Logo"
            }
        }
    }
    Pill {
        x: Device.safeLeft + Theme.gapLarge
        anchors.verticalCenter: corner.verticalCenter
        text: "Advert"
        textColor: Theme.muted
        textSize: Theme.textNote
    }
    Item {
        id: corner
        x: advert.width - width - Device.safeRight - Theme.gapLarge
        y: Device.safeTop + Theme.gapLarge
        width: 96
        height: 96

        Pill {
            anchors.fill: parent
            visible: advert.secondsLeft > 0
            text: advert.secondsLeft
            textSize: Theme.textTitle
        }
        IconButton {
            id: closeAdvert
            anchors.fill: parent
            visible: advert.secondsLeft === 0
            glyph: "close"
            text: "Close advert"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: advert.width * (advert.seconds - advert.secondsLeft) / advert.seconds
        height: 8
        color: Theme.brass
    }
}
