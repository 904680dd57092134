// A hand and what it pays. It lights gold when it has paid and red when it has lost.
import QtQuick
import Quenby

Box {
    id: row

    property string text
    property string pay
    property bool won: false
    property bool lost: false
    // Which bets stand on this row, shown under it.
    property string tag
    // The seconds over which those names come up from clear and fade away; at once without them.
    property real tagFade: 0
    // What the names read, kept while they fade away.
    property string shownTag
    property real tagOpacity: 1
    // A pay too long to share the line with its hand goes under it.
    readonly property bool stacked: rowPay.implicitWidth > width / 2
    // A long hand takes a second line rather than shrinking its letters.
    readonly property real nameHeight: Math.max(40, rowName.contentHeight + 10)
    readonly property real lines: stacked ? nameHeight + 32 : nameHeight

    width: parent ? parent.width : 0
    height: shownTag === "" ? lines : lines + 36
    radius: 10
    color: won || lost ? "white" : "transparent"
    gradient: won ? Theme.gold : lost ? Theme.ruby : null

    Behavior on height { NumberAnimation { duration: 200 } }

    onTagChanged: {
        if (tag !== "") {
            tagLeaving.stop()
            shownTag = tag
            tagOpacity = 0
            tagComing.restart()
        } else if (shownTag !== "") {
            tagComing.stop()
            tagLeaving.restart()
        }
    }
    NumberAnimation {
        id: tagComing
        target: row
        property: "tagOpacity"
        to: 1
        duration: row.tagFade * 1000
    }
    NumberAnimation {
        id: tagLeaving
        target: row
        property: "tagOpacity"
        to: 0
        duration: row.tagFade * 1000
        onFinished: row.shownTag = ""
    }

    TextLabel {
        id: rowName
        x: Theme.gapSmall
        width: (row.stacked ? row.width - Theme.gapSmall : rowPay.x) - x - 8
        height: row.nameHeight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        lineHeight: 0.9
        color: row.won ? Theme.ink : Theme.ivory
        font.pixelSize: 23
        text: row.text
    }
    TextLabel {
        id: rowPay
        x: row.width - width - Theme.gapSmall
        y: row.stacked ? row.nameHeight - 8 : 0
        height: 40
        color: row.won ? Theme.ink : Theme.brassLight
        font.pixelSize: 23
        font.weight: Font.Bold
        text: row.pay
    }
    // Which bets stand on a row is shown on few of them, so its pill is made when first shown. Its
    // bindings are made here, where the row is in reach.
    Loader {
        id: tagPill
        x: Theme.gapSmall
        y: row.lines
        active: row.shownTag !== ""
        sourceComponent: Pill {
            height: 30
            textSize: Theme.textSmall
        }
        onLoaded: {
            const pill = tagPill.item as Pill
            pill.text = Qt.binding(() => row.shownTag)
            pill.opacity = Qt.binding(() => row.tagOpacity)
            pill.color = Qt.binding(() => row.won || row.lost ? Theme.ink : Theme.brassDark)
            pill.textColor = Qt.binding(() => row.won || row.lost ? Theme.brassLight : Theme.ink)
        }
    }
}
