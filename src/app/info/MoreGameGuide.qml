// Tells the player where the game menu is. `pointer` flies to `menuButton`, which rings the real one.
import QtQuick
import Quenby

Backdrop {
    Item {
        id: menuButton
        x: Device.safeLeft + 20
        y: Device.safeTop + 9
        width: Theme.touch
        height: Theme.touch

        Plate {
            anchors.fill: parent
            border.color: Theme.brass
            border.width: 3
        }
        Picture {
            anchors.centerIn: parent
            width: 44
            height: 44
            source: "Icon/menu"
            tint: Theme.brassLight
        }
    }
    Plate {
        id: pointer
        x: menuButton.x
        y: menuButton.y + 150
        width: 640
        height: 330
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: 2

        Picture {
            x: 8
            y: -68
            width: 64
            height: 64
            source: "Icon/up"
            tint: Theme.brass
        }
        TextLabel {
            x: Theme.gapLarge
            y: 32
            color: Theme.brassLight
            font.pixelSize: Theme.textTitle
            font.weight: Font.DemiBold
            text: "More tables await"
        }
        Paragraph {
            x: Theme.gapLarge
            y: 104
            width: parent.width - 2 * x
            text: "This button leads to all the other games. Your chips come with you."
        }
        PrimaryButton {
            id: ok
            x: parent.width - width - 32
            y: parent.height - height - 32
            text: "OK"
        }
    }
}
