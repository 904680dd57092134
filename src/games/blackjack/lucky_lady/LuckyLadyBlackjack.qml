// Lucky Lady Blackjack.
import QtQuick
import Quenby

ClassicBlackjackTable {
    title: "Lucky Lady Blackjack"
    lettering: "Lucky Lady"

    BetSpot {
        id: luckyLadySpot
        at: Qt.point(1400, 696)
        text: "Lucky Lady"
        side: true

        // The pair that the bet is named for, printed on the felt.
        Repeater {
            model: 2

            Picture {
                required property int index

                x: 140 + 100 * index
                y: -44 - 34 * index
                width: 90
                height: 126
                rotation: -17 - 3 * index
                opacity: 0.45
                tint: Theme.brassLight
                source: "Card/47"
            }
        }
    }
}
