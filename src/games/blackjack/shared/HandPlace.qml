// Where a blackjack hand lies: around `at`, its cards `pitch` apart, and closer once the first and
// the last would be more than `span` apart. The card controller writes `count`; `reach` is how far
// the cards then stand out on either side of `at`, for what is laid beside the hand. The cards take
// the place's `scale`.
import QtQuick
import Quenby

Item {
    property point at
    property real pitch: 84
    property real span: 420
    property int count: 0
    readonly property real step: count > 1 ? Math.min(pitch, span / (count - 1)) : pitch
    readonly property real reach: count > 0 ? (count - 1) * step / 2 + Theme.cardWidth * scale / 2
                                            : 0

    x: at.x
    y: at.y
}
