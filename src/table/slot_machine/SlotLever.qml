// The lever, seen from the front. `lift` is 1 at rest, 0 pointing at the player, and -1 down.
import QtQuick
import Quenby

Item {
    id: puller

    property real lift: 1
    readonly property real reach: 260
    readonly property real armX: 78

    width: 200
    height: 2 * reach + 140

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        source: "Slot/hub"
    }
    Picture {
        x: puller.armX - width / 2
        y: puller.height / 2 - height
        height: puller.reach
        fillMode: Picture.Stretch
        source: "Slot/arm"
        transform: Scale { origin.y: puller.reach; yScale: puller.lift }
    }
    Picture {
        x: puller.armX - width / 2
        y: (puller.height - height) / 2 - puller.lift * puller.reach
        scale: 1.25 - 0.25 * puller.lift * puller.lift
        detail: 1.25
        source: "Slot/knob"
    }
    Column {
        x: puller.armX - width / 2
        y: puller.height / 2 + 124
        opacity: puller.enabled && puller.lift > 0.9 ? 1 : 0

        Heading { text: "Pull" }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "Icon/down"
            tint: Theme.brass
        }
    }
    TouchArea {
        id: lever
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: "Pull the lever"
    }
}
