// Tabs or choices made from a list of texts. They are named <prefix>0, <prefix>1 and so on, and
// wrap if the row is given a width.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Flow {
    id: row

    property var model: []
    property int currentIndex: 0
    property string prefix: "choice"
    // Zero sizes each choice by its text.
    property real itemWidth: 0
    property int textSize: Theme.textBody
    // What the choices choose, which a screen reader says before each: "Blackjack pays: 3:2".
    property string subject

    // Also when the choice was the current one already.
    signal tapped

    spacing: Theme.gapSmall

    Repeater {
        model: row.model

        TabItem {
            required property int index
            required property string modelData

            objectName: row.prefix + index
            width: row.itemWidth || implicitWidth
            text: modelData
            Accessible.name: row.subject ? row.subject + ": " + modelData : modelData
            textSize: row.textSize
            checkable: false
            current: index === row.currentIndex
            onClicked: {
                row.tapped()
                row.currentIndex = index
            }
        }
    }
}
