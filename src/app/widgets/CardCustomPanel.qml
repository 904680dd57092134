// The chooser of the card back. Its choices are named cardBack0, cardBack1 and so on.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: chooser

    // Each entry has a `picture` and a `name`.
    property var backs: []
    property int chosen: -1

    title: "Card back"
    visible: false
    panelWidth: 1560
    panelHeight: 560

    Row {
        anchors.centerIn: parent

        Repeater {
            model: chooser.backs

            TapArea {
                id: choice

                required property int index
                required property var modelData

                objectName: "cardBack" + index
                width: 244
                height: 360
                text: modelData.name

                Picture {
                    anchors.centerIn: backPicture
                    width: 252
                    height: 330
                    source: choice.index === chooser.chosen ? "Card/frameUser" : "Card/shadow"
                }
                Picture {
                    id: backPicture
                    x: 24
                    y: 20
                    width: 196
                    height: 274
                    source: choice.modelData.picture
                }
                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    color: choice.index === chooser.chosen ? Theme.brass : Theme.muted
                    text: choice.text
                }
            }
        }
    }
}
