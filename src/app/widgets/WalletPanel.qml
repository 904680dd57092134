// The bankroll and the bet. The bankroll can be tapped.
import QtQuick
import Quenby

Plate {
    width: 400
    height: 104
    color: Theme.panel

    TapArea {
        id: bankroll
        width: 224
        height: parent.height
        opacity: down ? 0.6 : 1
        text: "Bankroll"

        MoneyPanel {
            id: userMoneyPanel
            x: Theme.gap
            width: 188
            caption: bankroll.text
        }
    }
    Divider {
        x: 224
        y: 18
        width: 2
        height: parent.height - 36
    }
    MoneyPanel {
        id: currentBetPanel
        x: 246
        width: 140
        caption: "Bet"
        color: Theme.brass
    }
}
