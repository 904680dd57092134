// The outcome of a hand, for GameResultPanel. A win comes in three sizes, set by `tier`: each has
// its own plate, caption and burst, and the jackpot's rays turn behind it.
import QtQuick
import Quenby

Item {
    id: banner

    // Where the won amount pops up: over the bankroll.
    property real amountX: 0
    // "ordinary", "big" or "jackpot", written before the win banner shows.
    property string tier: "ordinary"
    readonly property bool isGrand: tier === "jackpot"
    readonly property bool isBig: tier === "big"

    width: 640
    height: 150

    Picture {
        id: rays
        anchors.centerIn: winBanner
        width: banner.isGrand ? 1100 : 820
        height: width
        visible: (banner.isGrand || banner.isBig) && winBanner.visible
        opacity: (banner.isGrand ? 0.85 : 0.5) * winBanner.opacity
        source: "Effect/rays"

        RotationAnimation on rotation {
            running: rays.visible
            from: 0
            to: 360
            duration: 16000
            loops: Animation.Infinite
        }
    }
    Burst {
        id: winParticle
        anchors.centerIn: parent
        visible: false
        looping: true
        count: 40
        reach: 760
    }
    Burst {
        id: winSparkle
        anchors.centerIn: parent
        count: banner.isGrand ? 96 : banner.isBig ? 60 : 28
        reach: banner.isGrand ? 980 : banner.isBig ? 760 : 520
        pictures: banner.isGrand
                  ? ["Effect/coin", "Effect/star", "Effect/spark", "Effect/confetti", "Effect/coin", "Effect/star"]
                  : ["Effect/coin", "Effect/spark", "Effect/star", "Effect/coin", "Effect/confetti"]
    }
    BannerPlate {
        id: winBanner
        anchors.centerIn: parent
        // The larger plates rise so as to stay clear of the screen's lower edge, the jackpot's
        // less than its size asks: its heading sits low on its rim, and may not reach the felt's
        // spots and their stakes above.
        anchors.verticalCenterOffset: banner.isGrand ? -8 : banner.isBig ? -6 : 0
        visible: false
        kind: banner.isGrand ? "jackpot" : banner.isBig ? "bigwin" : "win"

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: banner.isGrand ? -40 : -16
            visible: banner.isGrand || banner.isBig
            color: Theme.brassLight
            style: Text.Outline
            styleColor: Theme.night
            font.pixelSize: banner.isGrand ? Theme.textHuge : Theme.textTitle
            font.weight: Font.ExtraBold
            font.letterSpacing: banner.isGrand ? 10 : 6
            text: banner.isGrand ? "Jackpot" : "Big win"
        }
    }
    BannerPlate {
        id: loseBanner
        visible: false
        kind: "lose"
        text: "You lose"
    }
    BannerPlate {
        id: drawBanner
        visible: false
        kind: "draw"
        text: "Push"
    }
    FitLabel {
        id: winText
        x: banner.amountX + 26
        y: -57
        width: 140
        height: 56
        visible: false
        color: Theme.good
        font.pixelSize: Theme.textLarge
        font.weight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter
    }
    // A second amount label beside the lose banner; it stays hidden, as the banner names no amount.
    FitLabel {
        id: lostText
        x: winText.x
        y: winText.y
        width: winText.width
        height: winText.height
        visible: false
        color: Theme.bad
        font.pixelSize: Theme.textLarge
        font.weight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter
    }
}
