// The amount of a bet or raise, for PokerRaisePanel: a slider with minus and plus, and shares of
// the pot to jump to.
import QtQuick
import Quenby

Plate {
    id: panel

    // Open over the felt for a moment of the hand: the lab keeps it off the pot's amount.
    readonly property bool handPanel: true

    width: 700
    height: 166
    color: Theme.panel

    TextLabel {
        id: raiseAmount
        x: 24
        y: 10
        height: 48
        font.pixelSize: Theme.textLarge
        font.weight: Font.Bold
        color: Theme.brassLight
    }
    Row {
        x: panel.width - width - 20
        y: 8
        spacing: Theme.gapSmall

        SecondaryButton { id: potQuarter; width: 104; height: 56; textSize: Theme.textNote; text: "¼ pot" }
        SecondaryButton { id: potHalf; width: 104; height: 56; textSize: Theme.textNote; text: "½ pot" }
        SecondaryButton { id: potThreeQuarters; width: 104; height: 56; textSize: Theme.textNote; text: "¾ pot" }
        SecondaryButton { id: potFull; width: 104; height: 56; textSize: Theme.textNote; text: "Pot" }
    }
    IconButton {
        id: raiseMinus
        x: 16
        y: 78
        glyph: "minus"
        text: "Less"
    }
    ValueSlider {
        id: raiseSlider
        // Where a table offers no minus and plus, the slider takes their room.
        x: raiseMinus.visible ? raiseMinus.x + raiseMinus.width + 16 : raiseMinus.x + 8
        y: 78 + (raiseMinus.height - height) / 2
        width: (raisePlus.visible ? raisePlus.x - 16 : raisePlus.x + raisePlus.width - 8) - x
        text: "Raise amount"
    }
    IconButton {
        id: raisePlus
        x: panel.width - width - 16
        y: 78
        glyph: "plus"
        text: "More"
    }
}
