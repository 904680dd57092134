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

        // The pair that the bet is named for.
        Repeater {
            model: 2

            Picture {
                required property int index

                x: 150 + 52 * index
                y: -52 - 10 * index
                width: 90
                height: 126
                rotation: 16 * index - 20
                opacity: 0.9
                source: "Card/47"
            }
        }
    }
}
