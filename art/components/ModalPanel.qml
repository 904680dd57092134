// A titled panel over a backdrop. Its children go into `body`; `box` is the panel without the
// backdrop, and `close` its close button.
import QtQuick
import Quenby

Backdrop {
    id: modal

    property alias title: panelTitle.markup
    property real panelWidth: 1280
    property real panelHeight: 920
    // The panel's top stands where a panel this tall would stand, centred: a panel whose height
    // follows what it shows keeps its title bar still while it grows and shrinks.
    property real topFor: panelHeight
    property bool closable: true
    default property alias contents: body.data
    // Controls in the title bar, left of the close button.
    property alias tools: panelTools.data

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Plate {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        y: (modal.height - Math.min(modal.topFor, modal.height - 2 * Theme.gap)) / 2
        width: Math.min(modal.panelWidth,
                        modal.width - 2 * (Theme.gap + Math.max(Device.safeLeft, Device.safeRight)))
        height: Math.min(modal.panelHeight, modal.height - 2 * Theme.gap)
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: 2

        FitLabel {
            id: panelTitle
            x: Theme.gapLarge
            width: panelTools.x - x - Theme.gap
            height: 112
            color: Theme.brassLight
            font.pixelSize: Theme.textTitle
            font.weight: Font.DemiBold
        }
        Row {
            id: panelTools
            anchors.right: modal.closable ? close.left : close.right
            anchors.rightMargin: modal.closable ? Theme.gapSmall : 0
            anchors.verticalCenter: close.verticalCenter
            spacing: Theme.gapSmall
        }
        IconButton {
            id: close
            x: box.width - width - Theme.gap
            y: 16
            visible: modal.closable
            glyph: "close"
            text: "Close"
        }
        Divider {
            y: 112
            color: Theme.edge
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            anchors.topMargin: 114 + Theme.gap
            anchors.bottomMargin: 32
        }
    }
}
