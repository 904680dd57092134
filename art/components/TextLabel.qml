// A line of interface text.
import QtQuick
import Quenby

Words {
    color: Theme.ivory
    font.family: Theme.sans
    font.pixelSize: Theme.textBody
    font.weight: Font.Medium
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
