// The debug console: a tab at the right edge that opens the log and the way to the other tools.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: root

    property int textSize: Theme.textSmall
    // While this is off, touches on the lines go through to the game.
    property bool catchesTouches: false
    property string detailText

    anchors.fill: parent
    z: 1

    Item {
        id: logView
        anchors.fill: parent
        visible: false

        Rectangle {
            id: logBackground
            anchors.fill: parent
            visible: false
            color: Theme.night
        }
        Plate {
            x: Device.safeLeft + Theme.gap
            y: 124
            width: toggleLog.x - x - Theme.gapSmall
            height: root.height - 2 * y
            color: Theme.backdrop

            MouseArea {
                anchors.fill: parent
                enabled: root.catchesTouches
            }
            Row {
                id: logTools
                x: Theme.gapSmall
                y: Theme.gapSmall
                spacing: Theme.gapSmall

                DevButton { id: clearLog; text: "Clear" }
                DevButton { id: fullView; text: "Background" }
                DevButton { id: rayCast; width: 260; text: "no ray cast" }
                InputField { id: textSizeField; width: 150; placeholderText: "Size" }
            }
            Row {
                anchors.top: logTools.top
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapSmall
                spacing: Theme.gapSmall

                DevButton { id: openTestScene; text: "Workbench" }
                DevButton { id: openTestCloud; text: "Cloud tools" }
            }
            ScrollArea {
                id: lines
                Accessible.name: "Log"
                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.topMargin: logTools.height + Theme.gap
                enabled: root.catchesTouches
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
            }
        }
        Plate {
            id: detail
            anchors.centerIn: parent
            width: 1300
            height: 520
            visible: false
            color: Theme.panel

            ScrollArea {
                id: lineDetail
                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                Accessible.name: "The whole entry"
                anchors.rightMargin: 120

                Paragraph {
                    width: parent.width
                    text: root.detailText
                }
            }
            IconButton {
                id: closeDetail
                x: parent.width - width - Theme.gap
                y: Theme.gap
                glyph: "close"
                text: "Close"
            }
        }
    }
    IconButton {
        id: toggleLog
        x: root.width - width - Device.safeRight - Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        glyph: logView.visible ? "close" : "list"
        text: "Console"
    }
    Component {
        id: lineTemplate

        TapArea {
            id: line

            property color color
            property real seconds

            objectName: "logLine"
            width: parent ? parent.width : 0
            height: lineText.implicitHeight + 8

            TextLabel {
                id: lineText
                anchors.fill: parent
                color: line.color
                elide: Text.ElideRight
                font.pixelSize: root.textSize
                text: line.text
            }
        }
    }
}
