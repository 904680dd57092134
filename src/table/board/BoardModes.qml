// The two modes of a betting board, for SlotBoard's table: taking bets back one slot at a time,
// and laying a slot's bet again. A mode that is on is brass.
import QtQuick
import Quenby

Grid {
    id: modes

    property bool removing: false
    property bool doubling: false
    property bool hasBet: false
    // Offered on an empty board too, where it lays nothing back.
    property bool removesAlways: false
    property bool hasDouble: true
    // Side by side, this far apart, rather than one above the other.
    property real across: 0
    // How far each button has come up from clear, as the bar comes in.
    property real removeLevel: 1
    property real doubleLevel: 1

    columns: across > 0 ? 2 : 1
    columnSpacing: across
    rowSpacing: Theme.gapSmall

    SecondaryButton {
        id: removeBets
        width: 300
        height: 80
        enabled: modes.hasBet || modes.removesAlways
        opacity: (enabled ? 1 : 0.45) * modes.removeLevel
        text: modes.removing ? "Done Removing" : "Remove Bets"
        face: modes.removing ? Theme.gold : Theme.steel
        textColor: modes.removing ? Theme.ink : Theme.ivory
        textSize: Theme.textBody
    }
    SecondaryButton {
        id: doubleBet
        width: 300
        height: 80
        visible: modes.hasDouble
        opacity: (enabled ? 1 : 0.45) * modes.doubleLevel
        text: modes.doubling ? "Done Doubling" : "Double a Bet"
        face: modes.doubling ? Theme.gold : Theme.steel
        textColor: modes.doubling ? Theme.ink : Theme.ivory
        textSize: Theme.textBody
    }
}
