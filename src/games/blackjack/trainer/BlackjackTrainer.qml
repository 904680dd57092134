// The Blackjack Trainer.
import QtQuick
import Quenby

TableFrame {
    id: table

    title: "Blackjack Trainer"
    felt: "blue"
    lettering: "Basic Strategy"
    motto: "One right play for every hand"
    letteringY: 480
    letteringOpacity: correctMark.visible || incorrectMark.visible ? 0 : 0.7
    hasPayPanel: false
    hasWallet: false
    jackpot: Row {
        anchors.centerIn: parent
        spacing: Theme.gapSmall
        visible: !menuPanel.visible

        TrainerButton { id: trainerMenu; width: 200; glyph: "list"; text: "Menu" }
        TrainerButton { id: strategyChart; width: 200; glyph: "chart"; text: "Chart" }
    }
    actions: TrainerPlayButtons { id: playButtons }
    panels: [
        TrainerMenu { id: menuPanel },
        TrainerCalculatorPanel { id: calculatorPanel },
        TrainerPracticePanel { id: practicePanel },
        TrainerChartPanel { id: chartPanel },
        ModalPanel {
            id: statPanel
            visible: false
            title: "Statistics"
            panelWidth: 1560
            panelHeight: 980
            tools: ChoiceRow {
                id: statPeriod
                model: ["Current session", "All time"]
                prefix: "period"
            }

            TrainerStatResult { id: totals }
        },
        ModalPanel {
            id: drillResultPanel
            visible: false
            title: "Drill complete"
            panelWidth: 1560
            panelHeight: 980

            TrainerStatResult { id: drillResult }
        },
        ModalPanel {
            id: soundPanel
            visible: false
            title: "Sound"

            ScrollArea {
                id: soundPage
                anchors.fill: parent
                Accessible.name: "Sound settings"

                SoundSettingPage { id: soundSettings }
            }
        }
    ]

    TrainerScoreCard {
        id: drillPanel
        x: table.leftEdge - parent.x
        y: Device.safeTop + 114 - parent.y
    }
    CardRow { id: dealerCards; at: Qt.point(960, 262); count: 2; cardScale: 1.25; outlined: true }
    CardRow { id: userCards; at: Qt.point(960, 700); count: 2; cardScale: 1.25; outlined: true }
    CardLayer { id: cardLayer }

    Item {
        id: marks

        readonly property bool covered: Backdrops.shown > 0

        x: 960
        y: 481

        BannerPlate {
            id: correctMark
            anchors.centerIn: parent
            visible: false
            kind: "win"
            text: "Correct"
        }
        BannerPlate {
            id: incorrectMark
            anchors.centerIn: parent
            visible: false
            kind: "lose"
        }
        TrainerDial {
            id: countdown
            x: 250
            y: 130
            width: 170
            visible: false
            ringColor: share > 0.3 ? Theme.brass : Theme.bad
        }
    }
}
