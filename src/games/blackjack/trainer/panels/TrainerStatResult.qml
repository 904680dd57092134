// The accuracy at a glance, beside every count: for BlackjackTrainerStatResult.
import QtQuick
import Quenby

Item {
    id: result

    property int accuracy
    property int correct
    property int wrong

    anchors.fill: parent

    Column {
        id: summary
        anchors.verticalCenter: parent.verticalCenter
        width: 440
        spacing: Theme.gapLarge

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Accuracy"
        }
        TrainerDial {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            share: result.accuracy / 100
            text: result.accuracy + "%"
        }
        Row {
            TrainerFigure { width: summary.width / 2; caption: "Correct"; color: Theme.good; text: result.correct }
            TrainerFigure { width: summary.width / 2; caption: "Wrong"; color: Theme.bad; text: result.wrong }
        }
    }
    StatList {
        id: statList
        x: summary.width + Theme.gapLarge
        width: parent.width - x
        height: parent.height
    }
}
