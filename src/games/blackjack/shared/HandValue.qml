// A blackjack hand's value, beside its cards on the side that `side` names (1 right, -1 left), by
// their top corner or with `low` by their lower one, and further out as the hand grows. On the
// right and `clearsLanding`, it keeps out of the room where a drawn card lands.
import QtQuick
import Quenby

HandRankLabel {
    required property HandPlace hand
    property int side: 1
    property bool low: false
    // Between the plate and the cards.
    property real gap: 14
    property bool clearsLanding: false

    readonly property real reach: side < 0 ? hand.leftReach
                                  : clearsLanding ? hand.landingReach : hand.rightReach

    x: hand.x + side * (reach + gap + plateWidth / 2) - width / 2
    y: hand.y + (low ? 56 : -56) * hand.scale - height / 2
    z: 4
    minimumWidth: 110
    slideX: 30 * side
    slideY: 0
}
