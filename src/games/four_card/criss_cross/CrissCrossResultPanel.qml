// The end of a Criss Cross hand, bet by bet: the Across and Down hands and the bonus's five cards in
// small, and what each bet came to, in the colour of a win, a push or a loss. Its parts fade in one
// after another; the controller names them.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: panel

    readonly property real miniScale: 0.55

    anchors.fill: parent

    component MiniRow: Item {
        id: miniRow

        property alias title: rowTitle.text

        width: 520
        height: 142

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

        width: 380
        height: large ? 56 : 44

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

    // Dims the felt behind the figures as they come; it takes no touch.
    Rectangle {
        anchors.fill: parent
        color: "#A0040809"
        opacity: resultPlate.opacity
    }
    Plate {
        id: resultPlate
        objectName: "resultPlate"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -40
        width: 1040
        // As tall as what it shows, so that a hand without the bonus leaves no empty band.
        height: Math.max(cardRows.y + cardRows.height, figures.y + figures.height) + 40
        color: Theme.panel
        opacity: 0

        Heading {
            x: 40
            y: 28
            text: "Hand result"
        }
        Column {
            id: cardRows
            x: 40
            y: 82
            spacing: 22

            MiniRow { objectName: "acrossRow"; title: "Across"; opacity: 0 }
            MiniRow { objectName: "downRow"; title: "Down"; opacity: 0 }
            MiniRow { objectName: "fiveCardRow"; title: "Five Card Bonus"; opacity: 0 }
        }
        Divider {
            x: 600
            y: 82
            width: 1.5
            height: parent.height - y - 40
        }
        Column {
            id: figures
            x: 630
            y: 82

            Figure { objectName: "anteAcrossFigure"; label: "Ante across:"; opacity: 0 }
            Figure { objectName: "anteDownFigure"; label: "Ante down:"; opacity: 0 }
            Figure { objectName: "acrossFigure"; label: "Across:"; opacity: 0 }
            Figure { objectName: "downFigure"; label: "Down:"; opacity: 0 }
            Figure { objectName: "middleFigure"; label: "Middle:"; opacity: 0 }
            Figure { objectName: "fiveCardFigure"; label: "Five Cards:"; opacity: 0 }
            Item { width: 1; height: 24 }
            Figure { objectName: "totalFigure"; label: "Total:"; large: true; opacity: 0 }
        }
    }
}
