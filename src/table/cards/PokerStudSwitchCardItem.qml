// One card that the player marks to keep or to give up, for PokerStudSwitchCardItem. The panel
// that holds it names it and gives it its text.
import QtQuick
import Quenby

TapArea {
    id: item

    // What the mark of a card to give up says.
    property string switchText: "CHANGE"

    implicitWidth: Theme.cardWidth + 2 * Theme.gapSmall
    implicitHeight: Theme.cardHeight + 2 * Theme.gapSmall + 64

    Box {
        id: outerGlow
        x: Theme.gapSmall / 2
        y: Theme.gapSmall / 2
        width: Theme.cardWidth + Theme.gapSmall
        height: Theme.cardHeight + Theme.gapSmall
        radius: Theme.radiusSmall
        color: "transparent"
        border.color: Theme.brassLight
        border.width: 5
    }
    Item {
        id: cardPlace
        x: Theme.gapSmall
        y: Theme.gapSmall
        width: Theme.cardWidth
        height: Theme.cardHeight
    }
    Pill {
        id: keepItem
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 48
        minimumWidth: Theme.cardWidth
        color: Theme.brassDark
        textColor: Theme.ink
        textSize: Theme.textSmall
        text: "KEEP"
    }
    Pill {
        id: switchItem
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 48
        minimumWidth: Theme.cardWidth
        visible: false
        color: Theme.control
        textSize: Theme.textSmall
        text: item.switchText
    }
}
