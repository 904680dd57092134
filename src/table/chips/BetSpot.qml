// Where one bet lies, with its stake written under its name. A wider spot holds several stacks.
import QtQuick
import Quenby

SpotRing {
    id: spot

    property string amount
    // A token of a stake that the house pays lies on it.
    property bool holdsToken: false
    // The middle of the spot.
    property point at
    // Where winnings paid to this bet are laid: 0 shares the spot's own row with the stake; -1 and
    // 1 lay them one spot's width to the left or the right, where the felt is open there.
    property real winSide: 0
    // Winnings paid in stacks of their own may stand instead in a row this wide, this far from the
    // middle of the spot, on open felt; 0 for none.
    property real winRoom: 0
    property real winDx: 0
    property real winDy: 0
    // Where set, only winnings paid in stacks of their own stand in that row, as those of a bonus
    // paid on this bet; the bet's own lie as `winSide` says.
    property bool winRoomForStacksOnly: false
    // The largest that the chips of that row are drawn, as a share of a full chip.
    property real winChipScale: 1
    // The row runs on into this many rows, each `winRowStep` below the one before, with its stacks
    // `winGap` apart.
    property int winRows: 1
    property real winRowStep: 0
    property real winGap: 0
    // The first this many stacks paid apart stand beside the stake as `winSide` says, and only
    // those after them in the row for winnings.
    property int winStacksBeside: 0
    // Winnings paid in stacks of their own stand instead in a row under the stake's stacks, one
    // under each, the two rows sharing the spot.
    property bool winsBelow: false
    // The width that its piles may take; 0 for the spot's own.
    property real chipRoom: 0
    readonly property real chipScale: 1
    // Its chips stand in piles, never strewn.
    readonly property bool strewsChips: false
    // Piles that share the spot shrink, and stand in its middle as one full pile would. Spots that
    // climb close together in a row keep them on a full pile's foot, clear of the next spot's pile.
    property bool shrinkCentred: true
    // Where the piles stand, from the middle of the spot.
    readonly property real chipsDx: 0
    readonly property real chipsDy: 0
    // How tall the tallest pile stands; the chips write it. The stake is written below the ring,
    // clear of any pile, so a pile may be as tall as it likes.
    property real pileHeight: 0
    readonly property real pileRoom: 0
    // From the foot of the ring to the stake, which leaves room for the name between them.
    property real amountGap: 35

    x: at.x - width / 2
    y: at.y - height / 2
    height: 116
    radius: height / 2

    FitLabel {
        objectName: "stake"
        anchors.horizontalCenter: parent.horizontalCenter
        y: spot.height + spot.amountGap
        width: spot.width + Theme.gap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textNote
        font.weight: Font.Bold
        color: Theme.brassLight
        text: spot.amount
    }
}
