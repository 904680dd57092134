// The heading and the rows of one bet in the pay panel.
import QtQuick
import Quenby

Column {
    property alias title: groupTitle.text
    property alias rowsTitle: rowsTitle.text

    width: parent ? parent.width : 0

    // One piece above the rows, whether or not it has a second line.
    Column {
        width: parent.width

        Heading {
            id: groupTitle
            x: Theme.gapSmall
            width: parent.width - 2 * x
            height: 46
            topPadding: 8
            visible: text !== ""
            fontSizeMode: Text.HorizontalFit
        }
        TextLabel {
            id: rowsTitle
            x: Theme.gapSmall
            width: parent.width - 2 * x
            height: 34
            visible: text !== ""
            color: Theme.brassLight
            font.pixelSize: Theme.textSmall
            fontSizeMode: Text.HorizontalFit
        }
    }
}
