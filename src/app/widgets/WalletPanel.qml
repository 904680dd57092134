// The bankroll and the bet. The bankroll can be tapped. A table that hides its bet while none is
// laid has the plate close up round the bankroll; what stands beside it keeps its place.
import QtQuick
import Quenby

Item {
    id: wallet

    // What the money beside the bet is, where a table keeps part of the bankroll elsewhere.
    property string caption: "Bankroll"

    width: 344
    height: 104

    Plate {
        width: currentBetPanel.visible ? parent.width : 194
        height: parent.height
        color: Theme.panel

        TapArea {
            id: bankroll
            width: 186
            height: parent.height
            opacity: down ? 0.6 : 1
            text: wallet.caption

            MoneyPanel {
                id: userMoneyPanel
                x: 20
                width: 154
                caption: bankroll.text
            }
        }
        Divider {
            visible: currentBetPanel.visible
            x: 186
            y: 18
            width: 2
            height: parent.height - 36
        }
        MoneyPanel {
            id: currentBetPanel
            x: 204
            width: 128
            caption: "Bet"
            color: Theme.brass
        }
    }
}
