// The name of a hand, for HandRankItem. It keeps its centre whatever its text, and slides in from
// `slideX` to the right of its place and `slideY` above it.
import QtQuick
import Quenby

Item {
    id: label

    property alias text: rankPill.text
    property alias textColor: rankPill.textColor
    property alias textSize: rankPill.textSize
    property alias minimumWidth: rankPill.minimumWidth
    readonly property alias plateWidth: rankPill.width
    property real slideX: 0
    property real slideY: -36

    width: 240
    height: 56
    visible: false

    Pill {
        id: rankPill
        anchors.centerIn: parent
        height: label.height
        minimumWidth: 200
        // It stays up while the hand is played, so it keeps off the felt's lettering as cards do,
        // and off the cards themselves.
        readonly property bool feltPanel: true
        readonly property bool handName: true
    }
}
