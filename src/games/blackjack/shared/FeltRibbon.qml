// A ribbon printed across the felt, whose lowest point is at `y`. Its two texts stand clear of the
// middle, so that they can be read beside a hand.
import QtQuick
import Quenby

Item {
    property alias leftText: leftWords.text
    property alias rightText: rightWords.text

    // Turned about the centre of the ribbon's circle.
    component Wing: FeltLettering {
        id: words

        required property real angle

        y: 8
        width: 390
        size: 27
        radius: 1408
        color: "#D8E3C06B"
        transform: Rotation { origin.x: words.width / 2; origin.y: -words.radius; angle: words.angle }
    }

    anchors.horizontalCenter: parent.horizontalCenter

    Picture { x: -560; y: -140; source: "Table/ribbon" }
    Wing { id: leftWords; angle: 13.1 }
    Wing { id: rightWords; angle: -13.1 }
}
