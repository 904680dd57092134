// The drill so far, for BlackjackTrainerDrillGamePlayPanel.
import QtQuick
import Quenby

Plate {
    id: card

    property int totalHand: 1
    property int handLeft
    property int correct
    property int wrong
    property int accuracy

    width: 440
    height: lines.height + 2 * Theme.gap
    visible: false

    Column {
        id: lines
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: 14

        Item {
            width: parent.width
            height: 36

            Heading { id: handType; height: parent.height }
            TextLabel {
                anchors.right: parent.right
                height: parent.height
                font.weight: Font.Bold
                text: card.handLeft + " left"
            }
        }
        Box {
            width: parent.width
            height: 12
            radius: 6
            color: Theme.control

            Box {
                width: Math.max(height, parent.width * (1 - card.handLeft / card.totalHand))
                height: parent.height
                visible: card.handLeft < card.totalHand
                radius: 6
                color: Theme.brass
            }
        }
        Row {
            TrainerFigure { width: lines.width / 3; caption: "Correct"; color: Theme.good; text: card.correct }
            TrainerFigure { width: lines.width / 3; caption: "Wrong"; color: Theme.bad; text: card.wrong }
            TrainerFigure { width: lines.width / 3; caption: "Accuracy"; text: card.accuracy + "%" }
        }
        Divider {}
        Heading { text: "Rules" }
        Paragraph { id: ruleText; font.pixelSize: Theme.textNote }
        Divider {}
        Heading { text: "Last mistake" }
        Paragraph { id: lastWrong; font.pixelSize: Theme.textNote }
    }
}
