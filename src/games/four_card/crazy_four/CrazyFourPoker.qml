// Crazy Four Poker: five cards each, the best four count.
import QtQuick
import Quenby

HoldemTable {
    id: table
    title: "Crazy Four"
    motto: "Dealer qualifies with king high"
    holeCount: 5
    hasBoard: false
    boardCount: 0
    letteringY: 400
    dealerHandAt: Qt.point(1310, 170)
    winArea: Qt.rect(1572, 392, 208, 128)
    // The Super Bonus is told beside the hand's banner: its words stand, a little smaller, between
    // the lettering and the player's cards, clear of the spots at either side.
    wordsOverBannerY: 528
    wordsOverBannerScale: 0.78

    // Under the dealer's name, between the dealer's last card and the discards.
    MessageLabel { id: qualifiedText; x: 1406 - width / 2; y: 234; height: 52; z: 4; textSize: 22 }

    // A spot's stake is written under its name, and the spot below it stands clear of that line.
    // Each side bet's winnings have a row of their own, clear of the cards: Queen Up's at the left
    // above its spot, the Super Bonus's at the end of the lettering, left of the six-card bonus's.
    BonusSpot { id: queenUpSpot; at: Qt.point(440, 470); text: "Queen Up"; side: true; winFelt: Qt.rect(380, 300, 240, 90) }
    BonusSpot { id: sixCardSpot; at: Qt.point(440, 660); text: "Six Card"; side: true; winFelt: table.winArea }

    BonusSpot { id: superBonusSpot; at: Qt.point(1490, 500); text: "Super Bonus"; winFelt: Qt.rect(1290, 320, 270, 90) }
    BetSpot { id: anteSpot; at: Qt.point(1490, 695); text: "Ante" }
    // A play of three antes lies as three piles, with room for them inside the ring.
    BetSpot { id: playSpot; at: Qt.point(1690, 640); width: 200; text: "Play" }
}
