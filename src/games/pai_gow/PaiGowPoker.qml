// Pai Gow Poker: the dealer's front and back hands above the lettering, the player's below it, and
// the ante among the side bets along the near edge.
import QtQuick
import Quenby

SpotTable {
    id: table

    readonly property real dealerScale: 0.8
    readonly property real userScale: 0.8

    felt: "green"
    title: "Pai Gow Poker"
    motto: "Back hand must beat the front hand"
    letteringY: 371
    // The dealer's cards lie along the top edge of the felt, under the chips he pays from.
    dealerChipsY: 0
    // The hands meet over the words while the showdown darkens the felt, so the words fade with it,
    // and stay away while the dealer's results, which reach the ends of their arc, are shown.
    letteringOpacity: showdownMask.visible || dealerFrontResult.visible || dealerBackResult.visible ? 0 : 1
    // Right of the row of spots, below the house-way panel at its tallest, on the felt. Push Ace
    // High's spot takes the row that far right, where a long rule brings the panel down over the
    // heap: the heap then lies left of the row, between the side bets' overlay, which stands under
    // the front hand beside the tip, and the ante.
    winArea: spotRow.indexOf("aceHigh") >= 0 ? Qt.rect(800, 690, 48, 40) : Qt.rect(1610, 672, 80, 40)

    // No Push Pai Gow deals each side an extra card, which stands apart between its side's two
    // hands, marked: the front hands move left and the back hands right to make room, so that the
    // dealer's back hand keeps its name at the end of the row, clear of the lettering.
    property bool extraCards: false
    readonly property real frontShift: extraCards ? -40 : 0
    readonly property real backShift: extraCards ? 50 : 0
    readonly property real extraX: 720

    CardRow { id: dealerFront; at: Qt.point(545 + table.frontShift, 186); count: 2; cardScale: table.dealerScale }
    CardRow { id: dealerBack; at: Qt.point(1075 + table.backShift, 186); count: 5; cardScale: table.dealerScale }
    CardRow { id: userFront; at: Qt.point(545 + table.frontShift, 512); count: 2; cardScale: table.userScale }
    CardRow { id: userBack; at: Qt.point(1075 + table.backShift, 512); count: 5; cardScale: table.userScale }
    CardRow { id: dealerExtra; at: Qt.point(table.extraX, 186); count: 1; cardScale: table.dealerScale }
    CardRow { id: userExtra; at: Qt.point(table.extraX, 512); count: 1; cardScale: table.userScale }
    // Under each extra card while the hands are set; the results of the showdown take their place.
    TextLabel {
        id: dealerExtraMark
        x: table.extraX - width / 2
        y: 268
        visible: false
        color: Theme.brassLight
        font.family: Theme.serif
        font.pixelSize: Theme.textNote
        font.weight: Font.DemiBold
        text: "Extra card"
    }
    TextLabel {
        id: userExtraMark
        x: table.extraX - width / 2
        y: 594
        visible: false
        color: Theme.brassLight
        font.family: Theme.serif
        font.pixelSize: Theme.textNote
        font.weight: Font.DemiBold
        text: "Extra card"
    }

    // Under the front hand, so that a long name stays clear of the start of the lettering, and
    // a little left of its middle, to leave its result room before the back hand.
    HandRankLabel { id: dealerFrontHand; x: 410 + table.frontShift; y: 268; z: 4 }
    // Under the back hand's last cards, past the end of the lettering's arc.
    HandRankLabel { id: dealerBackHand; x: 1260; y: 268; z: 4 }
    HandRankLabel { id: userFrontHand; x: 445 + table.frontShift; y: 594; z: 4 }
    HandRankLabel { id: userBackHand; x: 975 + table.backShift; y: 594; z: 4 }
    // Over the player's cards while he sets them.
    TouchArea {
        id: userCardsArea
        x: 360
        y: 430
        width: 1190
        height: 170
        z: 5
        Accessible.role: Accessible.Button
        Accessible.name: "Drag a card onto another to trade their places"
    }

    // The showdown: the felt darkens while the hands are compared in turn, each pair with its
    // result beside it.
    Rectangle {
        id: showdownMask
        x: -1200
        y: -1200
        z: 1.5
        width: 4320
        height: 2130
        visible: false
        color: "#9e050b0c"
    }
    // Clear of the first card of the dealer's back hand as that comes down to be compared.
    ShowdownTag { id: dealerFrontResult; x: 652 + table.frontShift; y: 268 }
    // Left of the dealer's back hand's name, whose right holds the extra cards and the tray; clear
    // of the widest name, "Super Royal Flush".
    ShowdownTag { id: dealerBackResult; x: 1116; y: 268 }
    ShowdownTag { id: userFrontResult; x: 690 + table.frontShift; y: 594 }
    ShowdownTag { id: userBackResult; x: 1230 + table.backShift; y: 594 }
    // No Push Pai Gow's split hands: the extra cards decide. They meet side by side where the sign
    // stood, in the open felt between the dealer's back hand and the player's, each with its result
    // by its foot on its outer side: clear of the fronts' results, and low enough that the player's
    // does not stand under the dealer's back result as if the two were one.
    readonly property real extraMeetY: 350
    Item { id: dealerExtraMeet; x: 898; y: table.extraMeetY }
    Item { id: userExtraMeet; x: 1022; y: table.extraMeetY }
    ShowdownTag { id: dealerExtraResult; x: 832 - width; y: table.extraMeetY + 22 }
    ShowdownTag { id: userExtraResult; x: 1088; y: table.extraMeetY + 22 }

    Plate {
        id: tieBreakSign
        x: 960 - width / 2
        y: 309
        z: 6
        width: 560
        height: 128
        radius: Theme.radiusLarge
        color: "#f00b1614"
        border.width: 2
        visible: false

        Column {
            anchors.centerIn: parent
            spacing: 4

            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.brassLight
                font.family: Theme.serif
                font.pixelSize: Theme.textTitle
                font.weight: Font.DemiBold
                text: "Tie Break"
            }
            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.ivory
                font.pixelSize: Theme.textNote
                text: "One hand each: the extra cards decide"
            }
        }
    }

    // The house way's setting of a side's seven, with the rules that set it.
    PaiGowHouseWayPanel { id: houseWayPanel; x: 1552; y: 318; z: 4 }
    // Below it, above the buttons. Once the tip comes the deal's own spots have left the felt, and
    // the overlay moves to the left of where they stood, under the player's front hand and its name
    // and clear of the ante in every row, so that a long rule has the whole column.
    PaiGowSideBetOverlay {
        id: sideBetOverlay
        objectName: "sideBetOverlay"
        readonly property bool besideTip: houseWayPanel.visible
        x: besideTip ? 380 : 1552
        y: besideTip ? 662 : 940 - height
        z: 4
        width: 350
    }
    PaiGowTrainVerdict { id: trainVerdict; x: 380; y: 100; z: 6 }

    // The bets this rule set takes, left to right: those settled at the deal, then the ante and the
    // bets on the hand. Only these are shown, spread along the curve of the felt's edge.
    property var spotRow: ["emperor", "lucky8s", "jokolo", "insurance", "ante", "fortune"]
    readonly property real spotPitch: 148
    // Between the front hand's name, which no spot may reach, and the house-way panel.
    readonly property real spotRowMiddle: 1045

    // A spot's middle: as low as the felt's edge lets its name and stake stay on the felt. The edge
    // is half an ellipse about (960, 420), 1160 wide and 460 deep on each side.
    function spotAt(name) {
        const index = spotRow.indexOf(name);
        const x = spotRowMiddle + (index - (spotRow.length - 1) / 2) * spotPitch;
        // The outer end of the widest name.
        const across = (Math.abs(x - 960) + 80) / 1160;
        const edge = 420 + 460 * Math.sqrt(1 - across * across);
        return Qt.point(x, Math.floor(edge - 136));
    }

    // The winnings of the side bets told at the deal stand as a row of stacks of the stake on the
    // open felt right of the hands, above the overlay that lists them and before the tip comes.
    readonly property rect dealWinFelt: Qt.rect(1560, 470, 300, 80)

    BonusSpot { id: emperorSpot; winFelt: table.dealWinFelt; at: table.spotAt("emperor"); visible: table.spotRow.indexOf("emperor") >= 0; text: "Emperor"; side: true }
    BonusSpot { id: lucky8sSpot; winFelt: table.dealWinFelt; at: table.spotAt("lucky8s"); visible: table.spotRow.indexOf("lucky8s") >= 0; text: "Lucky 8s"; side: true }
    BonusSpot { id: jokoloSpot; winFelt: table.dealWinFelt; at: table.spotAt("jokolo"); visible: table.spotRow.indexOf("jokolo") >= 0; text: "Jokolo"; side: true }
    BonusSpot { id: insuranceSpot; winFelt: table.dealWinFelt; at: table.spotAt("insurance"); visible: table.spotRow.indexOf("insurance") >= 0; text: "Insurance"; side: true }
    // The winnings of the bets told at the hand's end stand as a row of stacks of the stake on the
    // felt below the player's names, where the deal's spots stood before they made way: clear of the
    // overlay beside the tip, of the tip itself, which the dealer's rule draws down the right, and
    // of the ante in every row.
    readonly property rect handWinFelt: Qt.rect(750, 665, 360, 90)

    BetSpot { id: anteSpot; at: table.spotAt("ante"); text: "Ante" }
    BonusSpot { id: fortuneSpot; winFelt: table.handWinFelt; at: table.spotAt("fortune"); visible: table.spotRow.indexOf("fortune") >= 0; text: "Fortune"; side: true }
    BonusSpot { id: aceHighSpot; winFelt: table.handWinFelt; at: table.spotAt("aceHigh"); visible: table.spotRow.indexOf("aceHigh") >= 0; text: "Ace High"; side: true }
    BonusSpot { id: highSpot; winFelt: table.handWinFelt; at: table.spotAt("high"); visible: table.spotRow.indexOf("high") >= 0; text: "High Hand"; side: true }
    BonusSpot { id: lowSpot; winFelt: table.handWinFelt; at: table.spotAt("low"); visible: table.spotRow.indexOf("low") >= 0; text: "Low Hand"; side: true }
}
