// The house-edge calculator, for BlackjackTrainerHouseEdgeCalculatorPanel.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    // In percent.
    property real edge
    // Its controls are made when it is first shown, so that they cost the trainer's first frame
    // nothing.
    property bool made: false

    visible: false
    title: "House edge calculator"
    panelWidth: 1840
    panelHeight: 880

    Loader {
        id: controls
        anchors.fill: parent
        active: panel.made

        sourceComponent: Item {
            id: content

            property real edge

            TrainerRuleLists {
                id: ruleLists
                width: 620
                deckChoices: ["1", "2", "4", "5", "6", "8"]
                surrenderChoices: ["No surrender", "Late surrender"]
            }
            Column {
                id: moreRules
                x: ruleLists.width + Theme.gapLarge
                width: 560
                topPadding: ruleLists.topPadding
                spacing: ruleLists.spacing

                TrainerRuleList {
                    objectName: "doubling"
                    rule: "Doubling"
                    model: ["On any first two cards", "On any number of cards", "9-11 only",
                            "10-11 only", "No Double"]
                }
                TrainerRuleList {
                    objectName: "splits"
                    rule: "Splitting"
                    model: ["No split", "Up to 2 hands (1 time)", "Up to 3 hands (2 time)",
                            "Up to 4 hands (3 time)"]
                }
                Item {
                    width: parent.width
                    height: Theme.touch

                    Heading {
                        x: 4
                        y: -height - 6
                        text: "Blackjack pays"
                    }
                    ChoiceRow {
                        id: blackjackPay
                        itemWidth: (parent.width - 3 * spacing) / 4
                        model: ["3:2", "6:5", "7:5", "1:1"]
                        prefix: "pays"
                        subject: "Blackjack pays"
                    }
                }
                SwitchRow {
                    id: resplitAces
                    text: "Resplit aces"
                    note: "Split aces may be split again"
                }
            }
            Plate {
                x: moreRules.x + moreRules.width + Theme.gapLarge
                width: parent.width - x
                height: parent.height
                color: Theme.well

                Column {
                    x: 32
                    y: 100
                    width: parent.width - 2 * x
                    spacing: Theme.gapSmall

                    Heading {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "House edge"
                    }
                    FitLabel {
                        id: houseEdgeText
                        width: parent.width
                        color: content.edge <= 0.5 ? Theme.good
                               : content.edge <= 1 ? Theme.brassLight : Theme.bad
                        font.pixelSize: 120
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Paragraph {
                        width: parent.width
                        color: Theme.muted
                        font.pixelSize: Theme.textNote
                        horizontalAlignment: Text.AlignHCenter
                        text: "What perfect basic strategy loses in the long run, as a share of "
                              + "your first bets. Below zero, the edge is yours."
                    }
                }
                Column {
                    x: 32
                    y: parent.height - height - x
                    width: parent.width - 2 * x
                    spacing: Theme.gap

                    TrainerButton {
                        id: resetRules
                        width: parent.width
                        glyph: "refresh"
                        text: "Common rules"
                    }
                    TrainerButton {
                        id: viewChart
                        width: parent.width
                        glyph: "chart"
                        text: "View chart"
                    }
                }
            }
        }
    }
    Binding {
        when: controls.item
        target: controls.item
        property: "edge"
        value: panel.edge
    }
}
