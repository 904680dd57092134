// One slot of a betting board, for SlotBoard: its caption, what it pays, the bet on it and, after
// the round, what it won. Its `look` colours it; `amount` is written by the chips.
import QtQuick
import Quenby

TapArea {
    id: slot

    property string caption
    // Small, under the caption, such as "1 to 1".
    property string pays
    property string amount
    // While set, the tag still reads `heldAmount`, what lay there before the chips now landing.
    property bool holdsAmount: false
    property string heldAmount
    // Set where the tag counts its way to each new amount, which the table writes into `counted`.
    property bool countsAmount: false
    readonly property string tagAmount: holdsAmount ? heldAmount
                                        : countsAmount && amount !== "" && !showsWinApart
                                          ? counted.text : amount
    // The seconds over which the tag comes up from clear as it appears; at once without them.
    property real tagFade: 0
    // The seconds over which a bet's tag fades out as the bet leaves; at once without them.
    property real tagFadeOut: 0
    // What the tag read last, which it keeps while it fades out.
    property string lastTag
    property string win
    // A win can be written larger, as far as the slot has room.
    property real winScale: 1
    // The win may have a tag of its own beside the bet's, which then keeps showing the bet. It
    // comes up from clear over `tagFade` as it appears.
    property bool winApart: false
    readonly property bool showsWinApart: winApart && win !== ""
    // "", "bet", "double", "won", "open" (won without a bet) or "lost".
    property string look: ""
    // The seconds over which the colours give way to the next look, 0 for at once; a quick change
    // while it is below 0.
    property real lookFade: -1
    property bool deleting: false
    readonly property string deleteMark: deleting ? "\u00D7 " : ""
    // For the chips: winnings lie in the slot beside its stake, in a row this wide.
    readonly property real winSide: 0
    readonly property real winRoom: 0
    readonly property real winDx: 0
    readonly property real winDy: 0
    readonly property real winChipScale: 1
    // Its winnings never stand in a row of their own under the stake.
    readonly property bool winsBelow: false
    property real chipRoom: 0
    // The largest that the chips are drawn, as a share of a full chip.
    property real chipScale: 1
    // Chips may lie strewn, each at a random point, rather than in piles: their middles then fall
    // within this rectangle, in the slot's own units from its top left corner.
    property bool strewsChips: false
    property real strewLeft: 0
    property real strewRight: 0
    property real strewTop: 0
    property real strewBottom: 0
    // Small chips keep to a full stack's foot, which the caption's place counts on.
    readonly property bool shrinkCentred: false
    property int captionSize: 26
    // What the slot pays: small, but some 12 pixels high on the smallest screen. A face drawn by
    // the children writes it at this size too.
    readonly property int paysSize: Theme.textSmall + 1
    // Off for a slot that draws its own face, such as dice, as its children.
    property bool showsCaption: true
    // Where chips lie: "middle", in their own place, over the caption; "low", in that place too,
    // in a slot tall enough that the caption always stands above them; "under" the caption, at the
    // slot's foot, the caption rising to make way while they lie there; or "beside" it at its
    // right, where a slot is wide and low, the caption making way to the left.
    property string chipsLie: "middle"
    readonly property bool holdsChips: amount !== "" || win !== ""
    readonly property bool showsTag: tagAmount !== "" || (win !== "" && !winApart)
    // A win counts too, where the tag does.
    readonly property string winText: countsAmount ? counted.text : win
    readonly property string tagText: win !== "" && !winApart ? winText : tagAmount

    onTagTextChanged: if (tagText !== "") lastTag = tagText
    onTagAmountChanged: {
        if (tagAmount !== "") {
            if (tagGoing.running) {
                tagGoing.stop()
                if (pill.item) pill.item.opacity = 1
            }
        } else if ((win === "" || winApart) && tagFadeOut > 0 && pill.item) {
            tagGoing.restart()
        }
    }
    // The pills of the bet and the win stand this far into the slot.
    readonly property real pillReach: 17
    // Small chips stand at the foot of the room of a full stack, this far below their place.
    readonly property real stackFoot: 59
    // How tall the tallest pile here stands, from its foot to its top chip; the chips write it.
    property real pileHeight: 0
    // The height of the caption and what it pays, and that of the face drawn here: a slot that
    // draws its own sets it.
    readonly property real captionHeight: face.height
    property real faceHeight: captionHeight
    // How tall a pile may stand below the face, clear of it; taller piles are drawn with smaller
    // chips. Piles in the middle or beside the face stand where they like.
    readonly property real pileRoom: chipsLie === "under" ? height - 4 - pillReach - faceHeight - 2
                                     : chipsLie === "low"
                                       ? stackFoot - (captionDy + faceHeight / 2) - 2 : 0
    // The widest that one pile is drawn here.
    readonly property real pileSize: Math.min(chipRoom > 0 ? chipRoom : width,
                                              Theme.chipSize * chipScale)
    // Where the piles stand from the slot's middle, and where the caption's middle does; a face
    // drawn by the children follows the caption.
    readonly property real chipsDx: chipsLie === "beside" ? width / 4 : 0
    readonly property real chipsDy: chipsLie === "under" ? height / 2 - 4 - stackFoot
                                    : chipsLie === "beside" ? 6 - stackFoot + pileSize / 2 : 0
    // Beside the piles, the caption stands midway between the slot's left edge and theirs.
    readonly property real captionDx: holdsChips && chipsLie === "beside"
                                      ? (width / 2 + chipsDx - Math.max(chipRoom, pileSize) / 2) / 2
                                        - width / 2
                                      : 0
    readonly property real captionDy: chipsLie === "low" ? -(pileSize / 2 + 2)
                                      : holdsChips && chipsLie === "under"
                                        ? (pillReach - 4 - pileHeight) / 2 : 0

    text: "Bet on " + caption

    Box {
        id: plate
        objectName: "slotPlate"
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radiusSmall
        color: ({ "": "#1A000000", bet: "#2EFBF7EE", double: "#5CFBF7EE", won: "#F0FFEB04",
                  open: "#8000FFFF", lost: "#80000000" })[slot.look]
        border.color: slot.look === "double" ? Theme.brassLight : "#B0FBF7EE"
        border.width: slot.look === "double" ? 4 : 2

        Behavior on color {
            enabled: slot.lookFade !== 0
            ColorAnimation { duration: slot.lookFade > 0 ? slot.lookFade * 1000 : Theme.quick }
        }
    }
    Column {
        id: face
        objectName: "slotFace"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: slot.captionDx
        anchors.verticalCenterOffset: slot.captionDy
        width: slot.captionDx !== 0 ? parent.width / 2 : parent.width - 10
        visible: slot.showsCaption

        FitLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: slot.captionSize
            font.weight: Font.Bold
            color: slot.look === "won" ? Theme.ink : Theme.ivory
            // A hidden line is still laid out, and a board has dozens.
            text: slot.showsCaption ? slot.caption : ""
        }
        FitLabel {
            objectName: "pays"
            width: parent.width
            visible: slot.pays !== ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: slot.paysSize
            color: slot.look === "won" ? Theme.ink : Theme.brass
            text: slot.showsCaption ? slot.pays : ""
        }
    }
    // The bet, over the slot's top edge, clear of its chips; once won, what it won instead. A board
    // has dozens of slots and few bets, so the pill is made when first shown. While bets are being
    // taken back, the bet is marked with a cross in the pill itself, which keeps the mark off the
    // slot's caption and dice, however narrow the slot.
    Loader {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        // Beside a win's own tag, the two share the top edge.
        anchors.horizontalCenterOffset: slot.showsWinApart ? -parent.width / 4 : 0
        anchors.top: parent.top
        anchors.topMargin: -height / 2
        z: 2
        active: slot.showsTag || tagGoing.running
        sourceComponent: Pill {
            objectName: "slotTag"
            height: 34
        }
        onLoaded: if (slot.tagFade > 0) tagComing.restart()
    }
    Loader {
        id: winPill
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: parent.width / 4
        anchors.top: parent.top
        anchors.topMargin: -height / 2
        z: 2
        active: slot.showsWinApart
        sourceComponent: Pill {
            objectName: "slotTag"
            height: 34
            textColor: Theme.good
        }
        onLoaded: if (slot.tagFade > 0) winComing.restart()
    }
    NumberAnimation {
        id: winComing
        target: winPill.item
        property: "opacity"
        from: 0
        to: 1
        duration: slot.tagFade * 1000
    }
    TextMetrics {
        id: winWords
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
        text: slot.winText
    }
    Binding {
        when: winPill.item
        target: winPill.item
        property: "minimumWidth"
        value: Math.min(64, slot.width / 2 - 6)
    }
    Binding {
        when: winPill.item
        target: winPill.item
        property: "textSize"
        value: Math.max(12, Math.min(Theme.textSmall * slot.winScale,
            Math.floor(Theme.textSmall * (slot.width / 2 - 6 - 34)
                / Math.max(1, winWords.advanceWidth))))
    }
    Binding {
        when: winPill.item
        target: winPill.item
        property: "text"
        value: slot.winText
    }
    NumberAnimation {
        id: tagComing
        target: pill.item
        property: "opacity"
        from: 0
        to: 1
        duration: slot.tagFade * 1000
    }
    NumberAnimation {
        id: tagGoing
        target: pill.item
        property: "opacity"
        to: 0
        duration: slot.tagFadeOut * 1000
    }
    Item {
        id: counted
        objectName: "tagCount"
        property string text
    }
    // The tag keeps within the slot, clear of its neighbours' faces: a long amount is written
    // smaller.
    TextMetrics {
        id: pillWords
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
        text: slot.deleteMark + (slot.tagText !== "" ? slot.tagText : slot.lastTag)
    }
    // Beside a win's own tag, each has half the slot.
    readonly property real tagRoom: showsWinApart ? width / 2 : width
    Binding {
        when: pill.item
        target: pill.item
        property: "minimumWidth"
        value: Math.min(64, slot.tagRoom - 6)
    }
    Binding {
        when: pill.item
        target: pill.item
        property: "textSize"
        value: Math.max(12, Math.min(Theme.textSmall
                * (slot.win !== "" && !slot.winApart ? slot.winScale : 1),
            Math.floor(Theme.textSmall * (slot.tagRoom - 6 - 34)
                / Math.max(1, pillWords.advanceWidth))))
    }
    Binding {
        when: pill.item
        target: pill.item
        property: "text"
        value: slot.deleteMark + (slot.tagText !== "" ? slot.tagText : slot.lastTag)
    }
    Binding {
        when: pill.item
        target: pill.item
        property: "textColor"
        value: slot.deleting ? Theme.bad
               : slot.win !== "" && !slot.winApart ? Theme.good : Theme.brassLight
    }
}
