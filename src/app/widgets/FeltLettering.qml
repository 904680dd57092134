// Words printed across the middle of the felt, along an arc whose lowest point is at `y`.
import QtQuick
import Quenby

ArcText {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1040
    family: Theme.serif
    size: 58
    radius: 1500
    color: "#B8E3C06B"
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
