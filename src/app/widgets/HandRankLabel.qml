// The name of a hand, for HandRankItem. It keeps its centre whatever its text, and slides in from
// `slideX` to the right of its place and `slideY` above it. Tinted below white, as with a beaten
// hand, its words fade towards the tint and its plate darkens by as much.
import QtQuick
import Quenby

Item {
    id: label

    property alias text: rankPill.text
    property color textColor: Theme.ivory
    // Seconds over which the label takes a new text colour; at once when 0.
    property real colorFade: 0
    property color tint: "white"
    property alias textSize: rankPill.textSize
    property alias minimumWidth: rankPill.minimumWidth
    readonly property alias plateWidth: rankPill.width
    property real slideX: 0
    property real slideY: -36
    // How far towards its dimmed look the label stands: 0 white, 1 at the grey of a beaten hand.
    readonly property real dimming: Math.min(1, (1 - tint.r) / (1 - 111 / 255))

    width: 240
    height: 56
    visible: false

    Behavior on textColor {
        enabled: label.colorFade > 0
        ColorAnimation { duration: label.colorFade * 1000; easing.type: Easing.OutQuad }
    }

    Pill {
        id: rankPill
        anchors.centerIn: parent
        height: label.height
        minimumWidth: 200
        textColor: Qt.rgba(label.textColor.r + (label.tint.r - label.textColor.r) * label.dimming,
                           label.textColor.g + (label.tint.g - label.textColor.g) * label.dimming,
                           label.textColor.b + (label.tint.b - label.textColor.b) * label.dimming,
                           label.textColor.a)
        color: Qt.tint(Theme.glass, Qt.rgba(0, 0, 0, 1 - label.tint.r))
        border.color: Qt.tint(Theme.edge, Qt.rgba(0, 0, 0, 1 - label.tint.r))
        // It stays up while the hand is played, so it keeps off the felt's lettering as cards do,
        // and off the cards themselves.
        readonly property bool feltPanel: true
        readonly property bool handName: true
    }
}
