// Poker War: the dealer's two cards above the lettering and the player's one below it, and the
// Perfect Match, ante, trade and raise spots along the rail.
import QtQuick
import Quenby

SpotTable {
    id: table

    felt: "blue"
    title: "Poker War"
    motto: "Your card against the dealer's better card · Trade once"
    letteringY: 340
    winArea: Qt.rect(1380, 600, 300, 110)

    CardRow { id: dealerCards; at: Qt.point(960, 190); count: 2; pitch: 180; cardScale: 0.85; outlined: true }
    CardRow { id: userCards; at: Qt.point(960, 530); count: 1; outlined: true }

    HandRankLabel { id: outcomeLine; x: 1080; y: 510; z: 4; slideX: 30; slideY: 0 }

    // Its winnings stand as stacks of its stake: the first beside the stake, the others in a row on
    // the felt above it, left of the cards.
    BonusSpot { id: perfectMatchSpot; at: Qt.point(580, 720); text: "Perfect Match"; side: true; winFelt: Qt.rect(420, 570, 320, 90); winStacksBeside: 1 }
    BetSpot { id: anteSpot; at: Qt.point(860, 740); text: "Ante" }
    BetSpot { id: tradeSpot; at: Qt.point(1010, 740); text: "Trade" }
    BetSpot { id: raiseSpot; at: Qt.point(1160, 740); text: "Raise" }
}
