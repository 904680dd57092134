// The result of one hand at the showdown, beside its name: won, lost or pushed.
import QtQuick
import Quenby

Pill {
    // 0 won, 1 lost, 2 pushed, from the side of the hand it stands by.
    property int result: 0

    z: 4
    height: 48
    minimumWidth: 104
    visible: false
    color: result === 0 ? "#e6173d2b" : result === 1 ? "#e63d1720" : "#e61a2a30"
    border.width: 2
    border.color: result === 0 ? Theme.good : result === 1 ? Theme.bad : Theme.muted
    textColor: result === 0 ? Theme.good : result === 1 ? Theme.bad : Theme.ivory
    textSize: Theme.textNote
    text: ["Win", "Lose", "Push"][result]
    // Tells the lab's layout checks that these words keep off the cards, the trays, the lettering
    // and the hands' names.
    readonly property bool resultWords: true
}
