// The house way explained on the table: the way's name, a side's seven as dealt with the cards of
// their best hand lit, and the rules that set them. For PaigowPokerDealerHouseWayPanel.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: panel

    // Each {source, shown, look}: look 0 plain, 1 lit, 2 darkened.
    property var cards: []

    width: 350
    height: column.height + 2 * Theme.gap
    radius: 16
    color: "#e60b1614"
    border.width: 2
    visible: false

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        TextLabel {
            objectName: "houseWayName"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.brassLight
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
            text: ""
        }
        Column {
            objectName: "houseWayCards"
            width: parent.width
            spacing: 8
            visible: false

            TextLabel {
                objectName: "houseWayCaption"
                color: Theme.muted
                font.pixelSize: Theme.textSmall
                text: ""
            }
            Row {
                spacing: 3

                Repeater {
                    model: panel.cards

                    Item {
                        id: face

                        required property var modelData

                        width: 40
                        height: 56
                        opacity: face.modelData.shown ? 1 : 0

                        Picture {
                            anchors.fill: parent
                            source: face.modelData.source
                            tint: face.modelData.look === 2 ? "#6b6b6b" : "#ffffff"
                        }
                        Box {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: 7
                            color: "transparent"
                            border.width: 3
                            border.color: Theme.brassLight
                            visible: face.modelData.look === 1
                        }
                    }
                }
            }
        }
        Text {
            objectName: "houseWayRule"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            color: Theme.ivory
            font.family: Theme.sans
            font.pixelSize: Theme.textSmall
            lineHeight: 1.08
        }
    }
}
