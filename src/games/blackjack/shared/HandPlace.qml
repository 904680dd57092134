// Where a blackjack hand lies: around `at`, its cards `pitch` apart, and closer once the first and
// the last would be more than `span` apart. A hand laid `fromLeft` starts on `at` and steps right:
// a pitch apart as dealt, and half a pitch once a card is drawn to it. The card controller writes
// `count` and `drawnTo`; `leftReach` and `rightReach` are how far the cards then stand out on
// either side of `at`, for what is laid beside the hand, and `landingReach` how far right a drawn
// card stands out as it lands, before the row closes up to it. The cards take the place's `scale`.
import QtQuick
import Quenby

Item {
    property point at
    property real pitch: 84
    property real span: 420
    property bool fromLeft: false
    property int count: 0
    property bool drawnTo: false
    readonly property real spacing: fromLeft && drawnTo ? pitch / 2 : pitch
    readonly property real step: count > 1 ? Math.min(spacing, span / (count - 1)) : spacing
    // How far left of `at` the first card lies.
    readonly property real lead: fromLeft || count < 1 ? 0 : (count - 1) * step / 2
    readonly property real leftReach: count > 0 ? lead + Theme.cardWidth * scale / 2 : 0
    readonly property real rightReach: count > 0 ? (count - 1) * step - lead
                                                   + Theme.cardWidth * scale / 2 : 0
    readonly property real landingReach: rightReach
                                         + (drawnTo && count > 1 ? (fromLeft ? step : step / 2) : 0)

    x: at.x
    y: at.y
}
