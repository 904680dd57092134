// A word set letter by letter, for TextJump.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Row {
    id: word

    property string text
    property color color: Theme.brassLight
    property int textSize: Theme.textTitle
    property real jumpHeight: 40

    spacing: 2.5
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Repeater {
        model: Array.from(word.text)

        TextLabel {
            required property string modelData

            objectName: "letter"
            color: word.color
            font.pixelSize: word.textSize
            font.weight: Font.Bold
            text: modelData
            Accessible.ignored: true
        }
    }
}
