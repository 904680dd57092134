// The settings of a drill, for BlackjackTrainerPracticeSettingPanel.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    // Its controls are made when it is first shown, so that they cost the trainer's first frame
    // nothing.
    property bool made: false

    visible: false
    title: "Practice settings"
    panelWidth: 1560
    panelHeight: 990
    tools: IconButton { id: practiceHelp; glyph: "help"; text: "Help" }

    Loader {
        anchors.fill: parent
        active: panel.made

        sourceComponent: Item {
            Row {
                anchors.bottom: parent.bottom
                spacing: Theme.gap

                TrainerButton { id: resetRules; width: 338; glyph: "refresh"; text: "Common rules" }
                TrainerButton { id: viewChart; width: 338; glyph: "chart"; text: "View chart" }
            }
            TrainerRuleLists {
                id: ruleLists
                width: 700
            }
            Column {
                x: ruleLists.width + 72
                width: parent.width - x

                Heading { text: "Hands to drill" }
                SwitchRow {
                    id: hardHands
                    checked: true
                    text: "Hard"
                    note: "160 hands, from 5 to 20"
                }
                SwitchRow {
                    id: softHands
                    checked: true
                    text: "Soft"
                    note: "80 hands, from ace-two to ace-nine"
                }
                SwitchRow {
                    id: pairHands
                    checked: true
                    text: "Pair"
                    note: "100 hands, from twos to aces"
                }
                Heading {
                    topPadding: 56
                    text: "Seconds for each hand"
                }
                TextLabel {
                    id: timeText
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 130
                    color: Theme.brassLight
                    font.pixelSize: 92
                    font.weight: Font.Bold
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap

                    IconButton { id: lessTime; glyph: "minus"; text: "Less time" }
                    ValueSlider {
                        id: timeSlider
                        width: parent.width - 2 * (Theme.touch + Theme.gap)
                        text: "Seconds for each hand"
                    }
                    IconButton { id: moreTime; glyph: "plus"; text: "More time" }
                }
            }
            PrimaryButton {
                id: confirmPractice
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 400
                height: 96
                text: "Start"
            }
        }
    }
}
