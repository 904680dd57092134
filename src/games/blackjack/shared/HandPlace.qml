// Where a blackjack hand lies: around `at`, its cards `pitch` apart, and closer once the first and
// the last would be more than `span` apart.
import QtQuick

Item {
    property point at
    property real pitch: 84
    property real span: 420

    x: at.x
    y: at.y
}
