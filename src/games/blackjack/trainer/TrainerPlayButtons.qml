// The five answers and the way on, for BlackjackTrainerButtonController. The answers look alike, so
// that none is suggested.
import QtQuick
import Quenby

Item {
    component Play: SecondaryButton {
        required property int place

        x: parent.width - width - place * (width + Theme.gap)
        width: 252
        height: parent.height
        opacity: 1
    }
    // The way on stands in the bar left of the five answers where the bar has room for it, and
    // otherwise over the bar at its right end.
    component WayOn: PrimaryButton {
        readonly property real answersWidth: 5 * (252 + Theme.gap)
        readonly property bool inBar: parent.width >= answersWidth + width

        x: parent.width - width - (inBar ? answersWidth : 0)
        y: inBar ? 0 : -height - Theme.gap
        width: 340
        height: parent.height
    }

    anchors.fill: parent

    Item {
        id: plays
        anchors.fill: parent
        opacity: enabled ? 1 : 0.5

        Play { objectName: "surrender"; place: 4; text: "Surrender" }
        Play { objectName: "split"; place: 3; text: "Split" }
        Play { objectName: "double"; place: 2; text: "Double" }
        Play { objectName: "stand"; place: 1; text: "Stand" }
        Play { objectName: "hit"; place: 0; text: "Hit" }
    }
    WayOn { id: nextHand; text: "Next hand" }
    WayOn { id: showResult; text: "Result" }
}
