// The choice of bankroll, for BankrollSettingPanel.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: bankroll

    property int option
    property bool showDetails
    property bool firstTime

    component Figure: Column {
        property alias caption: figureCaption.text
        property alias amountName: figureAmount.objectName

        width: 310
        spacing: 4

        Heading { id: figureCaption }
        FitLabel {
            id: figureAmount
            width: parent.width
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }

    title: "Choose your bankroll"
    closable: !firstTime
    panelWidth: 1400
    panelHeight: 960
    tools: IconButton {
        id: bankrollHelp
        glyph: "help"
        text: "About bankrolls"
    }

    Row {
        spacing: Theme.gap

        Figure { caption: "All your chips"; amountName: "currentChips" }
        Figure { caption: "Bankroll now"; amountName: "currentBankroll"; visible: bankroll.showDetails }
        Figure { caption: "Bankroll at start"; amountName: "startBankroll"; visible: bankroll.showDetails }
        Figure { caption: "Free chips"; amountName: "freeChips"; visible: bankroll.showDetails }
    }
    Column {
        y: 112
        width: parent.width
        spacing: Theme.gapSmall

        Repeater {
            model: ["A fixed amount", "A quarter of my chips", "Half of my chips",
                    "Three quarters of my chips", "No bankroll: all my chips"]

            TapArea {
                id: choice

                required property int index
                required property string modelData
                readonly property bool current: index === bankroll.option

                objectName: "bankrollOption" + index
                width: parent.width
                height: 100
                opacity: current ? 1 : 0.5
                text: modelData
                background: Plate {
                    color: Theme.raised
                    border.color: choice.current ? Theme.brass : Theme.hairline
                    border.width: 2
                }

                Box {
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    radius: 22
                    color: Theme.well
                    border.color: Theme.brass
                    border.width: 3

                    Box {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        radius: 12
                        visible: choice.current
                        gradient: Theme.gold
                    }
                }
                TextLabel {
                    x: 96
                    height: parent.height
                    font.pixelSize: Theme.textLarge
                    text: choice.text
                }
                FitLabel {
                    objectName: "bankrollAmount" + choice.index
                    x: parent.width - width - 32
                    width: 280
                    height: parent.height
                    color: Theme.brassLight
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
    InputField {
        id: fixedAmount
        x: parent.width - width - 330
        y: 122
        width: 590
        placeholderText: "Amount"
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,28}/ }
    }
    SwitchRow {
        id: askAtStart
        anchors.verticalCenter: bankrollOk.verticalCenter
        width: 560
        visible: !bankroll.firstTime
        divided: false
        text: "Ask me when a game starts"
    }
    SecondaryButton {
        id: moreChips
        x: bankrollOk.x - width - Theme.gap
        y: bankrollOk.y
        width: 320
        visible: !bankroll.firstTime
        text: "Get more chips"
    }
    PrimaryButton {
        id: bankrollOk
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 280
        text: "OK"
    }

    DialogFrame {
        id: helpPanel
        parent: bankroll
        visible: false
        panelWidth: 1200
        picture: "Icon/wallet"
        title: "What is a bankroll?"
        textSize: Theme.textBody
        text: "Your bankroll is the part of your chips that you bring to the table. The rest waits "
              + "in reserve, where a bad run can't reach it.\n\n"
              + "Wins and losses change the bankroll alone, and the reserve stays yours. If the "
              + "bankroll runs out, tap your balance to choose a new one."

        PrimaryButton {
            id: closeHelp
            text: "Got it"
        }
    }
}
