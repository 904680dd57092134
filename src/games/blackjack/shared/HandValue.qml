// A blackjack hand's value, beside its cards on the side that `side` names (1 right, -1 left), by
// their top corner or with `low` by their lower one, and further out as the hand grows. On the
// right and `clearsLanding`, it keeps out of the room where a drawn card lands. With `below` it
// stands just under the cards' lower edge, where no card lies or flies, beside them or, with
// `side` 0, centred under them. A hand emptied by a split leaves its value where it stood.
import QtQuick
import Quenby

HandRankLabel {
    id: badge

    required property HandPlace hand
    property int side: 1
    property bool low: false
    property bool below: false
    // Between the plate and the cards.
    property real gap: 14
    property bool clearsLanding: false
    // On the right, the plate's left edge keeps at least this far right, past what stands there.
    property real leftAtLeast: -Infinity

    readonly property real reach: side < 0 ? hand.leftReach
                                  : clearsLanding ? hand.landingReach : hand.rightReach
    readonly property real besideX: side === 0
                                    ? hand.x + (hand.rightReach - hand.leftReach) / 2
                                    : side > 0 ? Math.max(hand.x + reach + gap, leftAtLeast) + plateWidth / 2
                                    : hand.x - (reach + gap + plateWidth / 2)
    property real placeX: besideX

    Binding on placeX {
        when: badge.hand.count > 0
        value: badge.besideX
        restoreMode: Binding.RestoreNone
    }

    x: placeX - width / 2
    y: below ? hand.y + Theme.cardHeight * hand.scale / 2 + 8
             : hand.y + (low ? 56 : -56) * hand.scale - height / 2
    z: 4
    minimumWidth: 110
    slideX: side === 0 ? 30 : 30 * side
    slideY: 0
}
