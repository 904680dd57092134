// Where a card comes to lie. An `outlined` place is printed on the felt.
import QtQuick
import Quenby

Box {
    property bool outlined: true

    width: Theme.cardWidth
    height: Theme.cardHeight
    radius: Theme.radiusSmall
    color: outlined ? "#14000000" : "transparent"
    border.color: "#40FBF7EE"
    border.width: outlined ? 2 : 0
}
