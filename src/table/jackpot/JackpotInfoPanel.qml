// What the jackpot stands at, and what each hand wins from it.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: panel

    property string amount
    property string rule
    property int price
    // Rows of {hand, chips, percent}, the best first.
    property var prizes: []

    title: "Progressive jackpot"
    panelWidth: 1040
    panelHeight: lines.height + 176

    Column {
        id: lines
        width: parent.width
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 130

            Picture {
                anchors.centerIn: parent
                width: 760
                height: 170
                opacity: 0.22
                fillMode: Picture.Stretch
                source: "Effect/glow"
                tint: Theme.brass
            }
            FitLabel {
                anchors.fill: parent
                color: Theme.brassLight
                font.pixelSize: 104
                font.weight: Font.ExtraBold
                horizontalAlignment: Text.AlignHCenter
                text: panel.amount
            }
        }
        Paragraph {
            width: parent.width
            visible: panel.rule !== ""
            font.pixelSize: Theme.textNote
            horizontalAlignment: Text.AlignHCenter
            text: panel.rule
        }
        Column {
            width: parent.width

            Repeater {
                model: panel.prizes

                Box {
                    id: prize

                    required property var modelData
                    required property int index

                    width: lines.width
                    height: 66
                    radius: Theme.radiusSmall
                    color: index % 2 === 0 ? Theme.raised : "transparent"
                    gradient: index === 0 ? Theme.gold : null

                    TextLabel {
                        x: Theme.gap
                        height: parent.height
                        color: prize.index === 0 ? Theme.ink : Theme.ivory
                        text: prize.modelData.hand
                    }
                    TextLabel {
                        x: prize.width - width - Theme.gap
                        height: parent.height
                        color: prize.index === 0 ? Theme.ink : Theme.brassLight
                        font.weight: Font.Bold
                        text: prize.modelData.percent > 0
                              ? prize.modelData.percent + "% of the jackpot"
                              : prize.modelData.chips + " chips"
                    }
                }
            }
        }
        Paragraph {
            width: parent.width
            color: Theme.muted
            font.pixelSize: Theme.textNote
            horizontalAlignment: Text.AlignHCenter
            text: "The jackpot bet is " + panel.price + " chips a hand, and all of it goes into the jackpot."
        }
    }
}
