// A bonus bet whose winnings stand as a row of stacks of its stake, across the open felt that the
// table keeps for winnings.
import QtQuick
import Quenby

BetSpot {
    // The table's open felt for the middles of the stacks that a side bet pays.
    required property rect winFelt

    winRoom: winFelt.width
    winDx: winFelt.x + winFelt.width / 2 - at.x
    winDy: winFelt.y + winFelt.height / 2 - at.y
    winChipScale: 0.5
}
