// Credits bought with chips: a price for each credit, and how many. Prices the bankroll cannot
// reach are greyed, and a tap on one offers chips.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: rebuy

    title: "Buy credits"
    panelWidth: 1240
    panelHeight: 900

    Row {
        spacing: Theme.gapLarge

        Column {
            spacing: 6

            Heading { text: "Chips left" }
            Item {
                id: rebuyChips
                width: 420
                height: 56

                FitLabel {
                    id: moneyText
                    anchors.fill: parent
                    font.pixelSize: Theme.textTitle
                    font.weight: Font.Bold
                }
            }
        }
        Column {
            spacing: 6

            Heading { text: "Credits held" }
            FitLabel {
                id: rebuyHeld
                width: 420
                height: 56
                color: Theme.brassLight
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
            }
        }
    }
    Heading {
        id: priceHeading
        y: 120
        text: "Chips a credit"
    }
    Flow {
        id: rebuyPrices

        property var model: []
        property int currentIndex: 0
        property int activeCount: 0
        // A list of prices that always stands open: closing it changes nothing.
        property bool open: true

        signal picked(int index)

        y: priceHeading.y + 40
        width: parent.width
        spacing: Theme.gapSmall

        Repeater {
            model: rebuyPrices.model

            TabItem {
                required property int index
                required property string modelData

                objectName: "price" + index
                // Eight to a row, so that every price stands in two rows above the count.
                width: 132
                height: 72
                checkable: false
                textSize: Theme.textNote
                text: modelData
                Accessible.name: "Chips a credit: " + modelData
                current: index === rebuyPrices.currentIndex
                opacity: index < rebuyPrices.activeCount ? 1 : 0.5
                onClicked: rebuyPrices.picked(index)
            }
        }
    }
    Heading {
        objectName: "creditsHeading"
        y: 350
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Credits to buy"
    }
    BetSlider {
        id: rebuySlider
        y: 390
        anchors.horizontalCenter: parent.horizontalCenter
        width: 860
    }
    Paragraph {
        y: 540
        width: parent.width
        color: Theme.muted
        text: "New credits take the place of those you hold. They stay chips of your bankroll, and each hand that ends pays what it won or lost at their price."
    }
    SecondaryButton {
        id: moreChip
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 340
        text: "More chips"
    }
    PrimaryButton {
        id: okRebuy
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 340
        text: "Buy credits"
    }
}
