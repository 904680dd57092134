// What is new, in either edition. `check` leads to the novelty.
import QtQuick
import Quenby

ModalPanel {
    property alias blocks: logText.blocks
    property alias checkText: check.text

    title: "What's new"
    panelWidth: 1160
    panelHeight: Math.min(920, logText.height + 300)

    ScrollArea {
        id: logPage
        width: parent.width
        Accessible.name: "What is new"
        height: logButtons.y - Theme.gap

        PageText { id: logText }
    }
    Row {
        id: logButtons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        SecondaryButton {
            id: check
            width: 420
            visible: text !== ""
        }
        PrimaryButton {
            id: ok
            text: "OK"
        }
    }
}
