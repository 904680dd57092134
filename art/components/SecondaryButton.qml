// The everyday button, and the base of the others.
import QtQuick
import Quenby

TapArea {
    id: control

    property Gradient face: Theme.steel
    property color rim: "#586C75"
    property color textColor: Theme.ivory
    property int textSize: Theme.textLarge
    // Set by a row of buttons, so that every label in it has one size and one way of wrapping.
    property real sharedTextSize: 0
    property bool sharedWrap: false
    // Read once: each reading of a TextMetrics's width lays its text out again.
    readonly property real oneLineWidth: oneLine.width
    readonly property bool wantsTwoLines: oneLineWidth * 0.8 > contentItem.width
    // Fitting lays a label out at one size after another, each a font of its own to load, so a
    // label that fits on one line at its full size, as most do, is laid out at that size alone. A
    // line of Inter stands some 1.2 times its size.
    readonly property bool fitsOnOneLine: oneLineWidth <= availableWidth
                                          && (availableHeight <= 0
                                              || 1.25 * textSize <= availableHeight)

    implicitWidth: 240
    implicitHeight: 88
    horizontalPadding: 16
    topPadding: down ? 4 : 0
    opacity: enabled ? 1 : 0.45

    background: Box {
        radius: Theme.radius
        gradient: control.face
        border.color: control.rim
        border.width: 1.5
        opacity: control.down ? 0.7 : 1
    }
    // A long label shrinks on its line to four fifths of its size, and beyond that takes a second
    // line rather than shrink further.
    contentItem: TextLabel {
        // Made at the size that the button then gives it, so that it is laid out only once.
        width: control.availableWidth
        height: control.availableHeight
        wrapMode: (control.sharedTextSize > 0 ? control.sharedWrap : control.wantsTwoLines)
                  ? Text.WordWrap : Text.NoWrap
        lineHeight: 0.9
        fontSizeMode: control.fitsOnOneLine ? Text.FixedSize : Text.Fit
        minimumPixelSize: 16
        color: control.textColor
        font.pixelSize: control.sharedTextSize > 0 ? control.sharedTextSize : control.textSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        markup: control.text
    }

    TextMetrics {
        id: oneLine
        font.family: Theme.sans
        font.pixelSize: control.textSize
        font.weight: Font.Bold
        text: control.text
    }
}
