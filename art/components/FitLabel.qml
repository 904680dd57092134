// One line that shrinks to the width it is given, so that any amount fits.
import QtQuick
import Quenby

TextLabel {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12
}
