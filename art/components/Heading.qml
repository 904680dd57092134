// Small brass capitals above a group or a figure.
import QtQuick
import Quenby

TextLabel {
    color: Theme.brass
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 2
    font.pixelSize: Theme.textSmall
    font.weight: Font.Bold
}
