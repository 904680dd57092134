// The offer of one more card, for HigherHandRankPanel.
import QtQuick
import Quenby

DialogFrame {
    id: offer

    visible: false
    panelWidth: 1400

    SecondaryButton {
        id: higherClose
        text: "No, thanks"
    }
    SecondaryButton {
        id: higherDetail
        text: "My chances"
    }
    PrimaryButton {
        id: higherYes
        text: "Yes"
    }
    Plate {
        id: detailPanel
        parent: offer
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 190
        width: offer.panelWidth
        height: 620
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: 2

        ScrollArea {
            id: detailList
            Accessible.name: "Higher hands"
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: Theme.gapLarge
        }
    }
}
