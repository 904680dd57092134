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
    component WayOn: PrimaryButton {
        x: parent.width - width
        y: -height - Theme.gap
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
