// A line of a settings page: a name, an optional note, and its children at the right.
import QtQuick
import Quenby

Item {
    id: row

    property string text
    property string note
    default property alias controls: rowControls.data
    // The name and note alone, as where the controls show a moment before their name.
    property alias wordsOpacity: rowWords.opacity
    // A row that stands alone, rather than in a list of rows, has no rule under it.
    property bool divided: true

    width: parent ? parent.width : 0
    implicitHeight: Math.max(96, rowWords.height + Theme.gap)

    Column {
        id: rowWords
        anchors.verticalCenter: parent.verticalCenter
        width: rowControls.x - Theme.gap
        spacing: 2

        TextLabel {
            width: parent.width
            wrapMode: Text.Wrap
            markup: row.text
        }
        Paragraph {
            width: parent.width
            visible: row.note !== ""
            color: Theme.muted
            font.pixelSize: Theme.textSmall
            markup: row.note
        }
    }
    Row {
        id: rowControls
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
    }
    Divider {
        anchors.bottom: parent.bottom
        visible: row.divided
    }
}
