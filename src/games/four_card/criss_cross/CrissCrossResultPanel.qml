// The end of a Criss Cross hand, bet by bet: the Across and Down hands and the bonus's five cards in
// small, and what each bet came to, in the colour of a win, a push or a loss. Its parts fade in one
// after another; the controller names them. It stands over the bet spots, clear of the cross, and
// stays there while the hand is on the felt.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: panel

    readonly property real miniScale: 0.45
    // Wide enough to cover the bet spots and their names whole.
    readonly property real plateWidth: 640
    // Its small cards are a summary, not cards on the felt.
    readonly property bool overFelt: true

    anchors.fill: parent

    component MiniRow: Item {
        id: miniRow

        property alias title: rowTitle.text

        width: 5 * Theme.cardWidth * panel.miniScale + 4 * 10
        height: 30 + Theme.cardHeight * panel.miniScale

        Heading {
            id: rowTitle
            y: 0
        }
        Row {
            y: 30
            spacing: 10

            Repeater {
                model: 5

                Item {
                    required property int index

                    objectName: "miniCard" + index
                    width: Theme.cardWidth * panel.miniScale
                    height: Theme.cardHeight * panel.miniScale

                    // The card's own view is made at full size inside it.
                    Item {
                        objectName: "cardPlace"
                        width: Theme.cardWidth
                        height: Theme.cardHeight
                        scale: panel.miniScale
                        transformOrigin: Item.TopLeft
                    }
                }
            }
        }
    }

    // A bet's name and what it came to; `sign` picks the colour.
    component Figure: Item {
        id: figure

        property alias label: figureLabel.text
        property string amount
        property int sign: 0
        property bool large: false

        width: panel.plateWidth - 60
        height: large ? 52 : 40

        TextLabel {
            id: figureLabel
            height: parent.height
            color: Theme.ivory
            font.pixelSize: figure.large ? Theme.textLarge : 26
            font.weight: figure.large ? Font.Bold : Font.Medium
        }
        TextLabel {
            anchors.right: parent.right
            height: parent.height
            color: figure.sign > 0 ? Theme.good : figure.sign < 0 ? Theme.bad : Theme.brassLight
            font.pixelSize: figure.large ? Theme.textLarge : 26
            font.weight: Font.Bold
            text: figure.amount
        }
    }

    Plate {
        id: resultPlate
        objectName: "resultPlate"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 116
        width: panel.plateWidth
        // As tall as what it shows, so that a hand without the bonus leaves no empty band.
        height: figures.y + figures.height + 24
        color: Theme.panel
        opacity: 0

        Heading {
            x: 30
            y: 20
            text: "Hand result"
        }
        Column {
            id: cardRows
            x: 30
            y: 66
            spacing: 12

            MiniRow { objectName: "acrossRow"; title: "Across"; opacity: 0 }
            MiniRow { objectName: "downRow"; title: "Down"; opacity: 0 }
            MiniRow { objectName: "fiveCardRow"; title: "Five Card Bonus"; opacity: 0 }
        }
        Divider {
            x: 30
            y: cardRows.y + cardRows.height + 14
            width: parent.width - 60
            height: 1.5
        }
        Column {
            id: figures
            x: 30
            y: cardRows.y + cardRows.height + 26

            Figure { objectName: "anteAcrossFigure"; label: "Ante across:"; opacity: 0 }
            Figure { objectName: "anteDownFigure"; label: "Ante down:"; opacity: 0 }
            Figure { objectName: "acrossFigure"; label: "Across:"; opacity: 0 }
            Figure { objectName: "downFigure"; label: "Down:"; opacity: 0 }
            Figure { objectName: "middleFigure"; label: "Middle:"; opacity: 0 }
            Figure { objectName: "fiveCardFigure"; label: "Five Cards:"; opacity: 0 }
            Item { width: 1; height: 12 }
            Figure { objectName: "totalFigure"; label: "Total:"; large: true; opacity: 0 }
        }
    }
}
