// A button that gives something up: fold, reset, delete.
import QtQuick
import Quenby

SecondaryButton {
    face: Theme.ruby
    rim: "#E8667A"
}
