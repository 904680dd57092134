// One line that shrinks to the width it is given, so that any amount fits.
import QtQuick
import Quenby

TextLabel {
    // Fitting lays a line out at one size after another, each a font of its own to load; a line
    // that fits at its full size, as most do, is laid out at that size alone.
    fontSizeMode: width > 0 && implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 12
}
