// A button with no look of its own. Its `text` is its accessible name.
import QtQuick
import QtQuick.Templates as T
import Quenby

T.Button {
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    Accessible.name: text
}
