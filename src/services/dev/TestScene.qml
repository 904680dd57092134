// The developer's workbench.
import QtQuick
import Quenby

ModalPanel {
    id: bench

    // The draw simulation's rounds, and its draws in each.
    property int testCount: 100000
    property int cardUsePerRound: 1
    property var faces: []

    color: Theme.night
    title: "Workbench"
    panelWidth: 1700
    panelHeight: 920

    Column {
        width: parent.width
        spacing: Theme.gap

        Heading { text: "Adverts, which show only with at most one free refill left" }
        Row {
            spacing: Theme.gapSmall

            DevButton { id: showAds; text: "Show advert" }
            DevButton { id: testHalvex; text: "Halvex" }
            DevButton { id: testVantor; text: "Vantor" }
            DevButton { id: rewarded; text: "Rewarded" }
            DevButton { id: rewardedInterstitial; text: "Rewarded interstitial" }
            DevButton { id: testConsent; text: "Consent form" }
        }
        Heading { text: "Tools, which report to the console" }
        Row {
            height: 170
            spacing: Theme.gapSmall

            DevButton { id: simulate; text: "Simulate draws" }
            DevButton { id: trim; text: "Trim images" }
            DevButton { id: points; text: "Points" }
            DevButton { id: aquarium; text: "Aquarium" }
            DevButton { id: cardFaces; text: "Card faces" }
            Repeater {
                model: bench.faces

                Picture {
                    required property string modelData

                    width: 112
                    height: 157
                    source: modelData
                }
            }
        }
        Divider {}
        Row {
            spacing: Theme.gapLarge

            YieldCalculator { id: gold; title: "Gold" }
            YieldCalculator { id: supply; title: "Supply" }
        }
    }
}
