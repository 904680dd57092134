// Where a table's chips are drawn, and the places they fly between.
import QtQuick

Item {
    id: chips

    // Open felt for the middles of the stacks that a side bet or the jackpot pays.
    property rect winArea: Qt.rect(1500, 400, 260, 120)
    // Where the dealer's chips come from and go to, on the stage: a table whose dealer's cards lie
    // along the top edge takes them from higher, so that none rests on a card.
    property real dealerY: 70
    // How far a tall screen reaches above the stage.
    readonly property real topRoom: parent.y

    anchors.fill: parent

    Item {
        id: playerChips
        x: 760
        y: 1010
    }
    Item {
        id: dealerChips
        x: 960
        y: Math.max(-70, chips.dealerY - chips.topRoom)
    }
    Item {
        id: jackpotChips
        x: 960
        y: 40 - chips.topRoom
    }
    Item {
        id: winChips
        x: chips.winArea.x
        y: chips.winArea.y
        width: chips.winArea.width
        height: chips.winArea.height
    }
}
