// The Spanish 21 shoe: a fan of card backs that thins from the front as cards are dealt, the
// yellow cut card standing among them at the shuffle point, and the cut card laid out beside the
// shoe once the cards have reached it. A fresh shoe's fan builds from the back toward the mouth.
// The scene sets the counts from the engine.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: shoe

    property int images: 82
    property int dealtImages: 0
    property int cutImage: 0
    // The cut card lies beside the shoe, and the notice of a shuffle to come shows.
    property bool isShuffleDue: false
    property bool isWaitingShuffle: false
    // Each change fills the fan again, or flashes the notice that the deck was shuffled.
    property int fills: 0
    property int shuffledNotices: 0
    // The table's pace: its waits and moves are this many times their length.
    property real speed: 1
    // While the fan fills, only the images from this one back are in it.
    property real revealFrom: 0
    readonly property int fillTime: 900

    // The front card of the fan, at the shoe's mouth, and the back end; each with its tilt.
    readonly property point front: Qt.point(16, 62)
    readonly property point back: Qt.point(120, 16)
    readonly property real frontTilt: -22
    readonly property real backTilt: -8
    readonly property real cardScale: 0.4

    function along(fraction: real, from: real, to: real): real {
        return from + fraction * (to - from)
    }

    width: 200
    height: 170

    onFillsChanged: fill.restart()
    onShuffledNoticesChanged: shuffledNotice.restart()

    NumberAnimation {
        id: fill

        target: shoe
        property: "revealFrom"
        from: shoe.images
        to: 0
        duration: shoe.fillTime
    }

    // The box the cards stand in.
    Box {
        x: 0
        y: 66
        width: 200
        height: 76
        radius: 14
        color: Theme.night
        border.color: Theme.edge
        border.width: 2
        z: -1
    }

    Repeater {
        model: shoe.images

        delegate: Picture {
            required property int index
            readonly property real fraction: index / Math.max(shoe.images, 1)

            source: "cardBack/cardBack"
            width: Theme.cardWidth * shoe.cardScale
            height: Theme.cardHeight * shoe.cardScale
            x: shoe.along(fraction, shoe.front.x, shoe.back.x)
            y: shoe.along(fraction, shoe.front.y, shoe.back.y)
            rotation: shoe.along(fraction, shoe.frontTilt, shoe.backTilt)
            // The front card is drawn over all behind it.
            z: shoe.images - index
            visible: index >= shoe.dealtImages && index >= shoe.revealFrom
        }
    }

    // Among the cards it stands over those behind the shuffle point; once they are dealt it waits
    // beside the shoe for the shuffle.
    Rectangle {
        readonly property real fraction: shoe.cutImage / Math.max(shoe.images, 1)

        visible: shoe.cutImage > 0 && !fill.running
        width: Theme.cardWidth * shoe.cardScale
        height: Theme.cardHeight * shoe.cardScale
        radius: 4
        color: "#F2C12E"
        border.color: "#8A6A12"
        border.width: 1
        x: shoe.isShuffleDue ? -70 : shoe.along(fraction, shoe.front.x, shoe.back.x) + 10
        y: shoe.isShuffleDue ? 150 : shoe.along(fraction, shoe.front.y, shoe.back.y) - 10
        rotation: shoe.isShuffleDue ? 90 : shoe.along(fraction, shoe.frontTilt, shoe.backTilt)
        z: shoe.isShuffleDue ? shoe.images + 1 : shoe.images - shoe.cutImage + 0.5

        Behavior on x { NumberAnimation { duration: 1300 * shoe.speed; easing.type: Easing.InOutQuad } }
        Behavior on y { NumberAnimation { duration: 1300 * shoe.speed; easing.type: Easing.InOutQuad } }
        Behavior on rotation { NumberAnimation { duration: 1300 * shoe.speed; easing.type: Easing.InOutQuad } }
    }

    FitLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textNote
        font.weight: Font.Bold
        color: Theme.brassLight
        opacity: shoe.isWaitingShuffle ? 1 : 0
        text: "Shuffle after this hand"

        Behavior on opacity { NumberAnimation { duration: 750 * shoe.speed } }
    }

    FitLabel {
        id: shuffledText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textNote
        font.weight: Font.Bold
        color: Theme.brassLight
        opacity: 0
        text: "Deck shuffled"

        // It starts to fade out 2.95 s after it starts to fade in.
        SequentialAnimation {
            id: shuffledNotice

            NumberAnimation {
                target: shuffledText
                property: "opacity"
                to: 1
                duration: 750 * shoe.speed
            }
            PauseAnimation { duration: (2950 - 750) * shoe.speed }
            NumberAnimation {
                target: shuffledText
                property: "opacity"
                to: 0
                duration: 750 * shoe.speed
            }
        }
    }
}
