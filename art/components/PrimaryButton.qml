// The one button that moves things on.
import QtQuick
import Quenby

SecondaryButton {
    face: Theme.gold
    rim: "#FFF0BE"
    textColor: Theme.ink
}
