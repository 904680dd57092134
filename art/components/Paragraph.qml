// Text that wraps at the width it is given.
import QtQuick
import Quenby

TextLabel {
    font.weight: Font.Normal
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
    wrapMode: Text.Wrap
}
