// The outcome of a hand, for GameResultPanel.
import QtQuick
import Quenby

Item {
    id: banner

    // Where the won amount pops up: over the bankroll.
    property real amountX: 0

    width: 640
    height: 150

    Burst {
        id: winParticle
        anchors.centerIn: parent
        visible: false
        looping: true
        reach: 760
    }
    Burst {
        id: winSparkle
        anchors.centerIn: parent
        count: 28
    }
    BannerPlate {
        id: winBanner
        visible: false
        kind: "win"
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
}
