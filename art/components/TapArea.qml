// A button with no look of its own. Its `text` is its accessible name.
import QtQuick
import Quenby

ButtonBase {
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    Accessible.name: text
}
