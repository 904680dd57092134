// One playing card, for the CardView class.
import QtQuick
import Quenby

Item {
    objectName: "card"
    width: Theme.cardWidth
    height: Theme.cardHeight

    Picture {
        anchors.centerIn: parent
        source: "Card/shadow"
    }
    Picture {
        id: userFrame
        anchors.centerIn: parent
        visible: false
        source: "Card/frameUser"
    }
    Picture {
        id: enemyFrame
        anchors.centerIn: parent
        visible: false
        source: "Card/frameEnemy"
    }
    Picture {
        id: cardFace
        anchors.fill: parent
        source: "cardBack/cardBack"
    }
    Pill {
        id: cardBadge
        x: (parent.width - width) / 2
        y: -height / 2
        z: 2
        visible: false
        height: 40
        minimumWidth: 84
        color: Theme.brassDark
        textColor: Theme.ivory
        textSize: Theme.textSmall
        text: cardBadgeText.text

        TextLabel {
            id: cardBadgeText
            visible: false
        }
    }
    Pill {
        id: cardFootBadge
        x: (parent.width - width) / 2
        y: parent.height - height / 2
        z: 2
        visible: false
        height: 40
        minimumWidth: 84
        color: "#2F6FA8"
        textColor: Theme.ivory
        textSize: Theme.textSmall
        text: cardFootBadgeText.text

        TextLabel {
            id: cardFootBadgeText
            visible: false
        }
    }
}
