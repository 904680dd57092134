// A short message over a backdrop, as tall as it needs to be. Its children are the row of
// buttons; `box` is the dialog without the backdrop, and `message` its text.
import QtQuick
import Quenby

Backdrop {
    id: dialog

    property string title
    property alias text: message.markup
    // A picture above the text, such as "Icon/gift".
    property string picture
    property real panelWidth: 920
    property int textSize: Theme.textLarge
    // The size of the box, beside its spring as it opens.
    property real boxScale: 1
    default property alias buttons: dialogButtons.data

    // Once answered, a dialog holds up nothing but its own box.
    guarded: box.enabled ? dialog : box
    Accessible.role: Accessible.Dialog
    Accessible.name: title || text

    Plate {
        id: box
        anchors.centerIn: parent
        width: dialog.panelWidth
        height: dialogLines.height + 104
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: 2
        transform: Scale {
            origin.x: box.width / 2
            origin.y: box.height / 2
            xScale: dialog.boxScale
            yScale: dialog.boxScale
        }

        Column {
            id: dialogLines
            x: 56
            y: 56
            width: parent.width - 112
            spacing: 32

            Picture {
                width: parent.width
                height: 96
                visible: dialog.picture !== ""
                source: dialog.picture
                tint: dialog.picture.startsWith("Icon/") ? Theme.brass : "white"
            }
            FitLabel {
                width: parent.width
                visible: dialog.title !== ""
                color: Theme.brassLight
                font.pixelSize: Theme.textTitle
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                text: dialog.title
            }
            Paragraph {
                id: message
                width: parent.width
                bottomPadding: Theme.gapSmall
                font.pixelSize: dialog.textSize
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                id: dialogButtons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
            }
        }
    }
}
