// A message on the felt, for RichTextItem. Its plate follows the text as that is typed.
import QtQuick
import Quenby

Item {
    id: label

    property alias text: messagePill.text
    property alias textColor: messagePill.textColor
    property alias textSize: messagePill.textSize

    width: 480
    height: 64
    visible: false

    Pill {
        id: messagePill
        anchors.centerIn: parent
        height: label.height
        visible: text !== ""
        minimumWidth: height
        textColor: Theme.brassLight
        textSize: 32
        // Tells the lab's layout checks that these words keep off the cards, the trays, the
        // lettering and the hands' names.
        readonly property bool resultWords: true
    }
}
