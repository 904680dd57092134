// A hairline across its parent.
import QtQuick
import Quenby

Rectangle {
    width: parent ? parent.width : 0
    height: 2
    color: Theme.hairline
}
