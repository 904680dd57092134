// The multi-game edition's window: the statistics and the rules of every game.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    // Whether the chosen game is the one that was added last, and not tried yet.
    property bool newGame: false

    // As tall as a game's figures need, so that a short page leaves no empty band above Play; the
    // charts and the rules take the tallest panel, and the title bar stays where that has it.
    readonly property real tallest: 1020
    readonly property real wanted: statRows.visible
                                   ? statRows.contentHeight + (footer.used ? 88 + Theme.gap : 0)
                                   : tallest
    panelWidth: 1840
    panelHeight: Math.min(tallest, Math.max(420, wanted + 114 + Theme.gap + 32))
    topFor: tallest
    tools: ChoiceRow {
        id: pageTabs
        itemWidth: 210
        prefix: "page"
        model: ["Statistics", "Rules"]
    }

    // The developer's control lies unseen on the title.
    TapArea {
        id: cheat
        y: -120
        width: 200
        text: "Developer tools"
    }
    Heading {
        id: gameHeading
        text: "Games"
    }
    ScrollArea {
        id: gameList
        Accessible.name: "Games"
        anchors.top: gameHeading.bottom
        anchors.topMargin: Theme.gapSmall
        anchors.bottom: parent.bottom
        width: 400 + gutter
        spacing: Theme.gapSmall

        // As the window closes up to a short page, the game chosen stays in sight.
        onHeightChanged: {
            for (let i = 0; i < rows.length; ++i) {
                const toggle = rows[i]
                if (!toggle.visible || toggle.current !== true)
                    continue
                if (toggle.y + toggle.height > contentY + height)
                    contentY = Math.max(0, toggle.y + toggle.height - height)
                else if (toggle.y < contentY)
                    contentY = toggle.y
                return
            }
        }
    }
    Component {
        id: gameToggle

        TabItem {
            id: toggle

            property bool marked: false

            width: parent ? parent.width : 0
            checkable: false

            NewMark { visible: toggle.marked }
        }
    }
    Item {
        x: gameList.width + Theme.gap
        width: parent.width - x + Theme.gapSmall
        height: parent.height - (footer.used ? 88 + Theme.gap : 0)

        StatList {
            id: statRows
            anchors.fill: parent
        }
        ChartPage {
            id: charts
            anchors.fill: parent
        }
        ScrollArea {
            id: rulePage
            Accessible.name: "Rules of the game"
            anchors.fill: parent

            PageText { id: ruleText }
        }
    }
    Row {
        id: footer

        readonly property bool used: contact.visible || rate.visible || learnToPlay.visible
                                     || playNow.visible

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.bottom: parent.bottom
        height: 88
        spacing: Theme.gap

        SecondaryButton {
            id: contact
            width: 300
            text: "Contact us"
        }
        SecondaryButton {
            id: rate
            width: 300
            text: "Rate us"
        }
        SecondaryButton {
            id: learnToPlay
            width: 300
            text: "Learn to play"
        }
        PrimaryButton {
            id: playNow
            width: 340
            height: 88
            text: "Play"

            NewMark { visible: panel.newGame }
        }
    }

    component NewMark: Box {
        x: parent.width - width - 6
        y: 4
        width: 70
        height: 28
        radius: 14
        color: Theme.red

        TextLabel {
            anchors.centerIn: parent
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
            text: "NEW"
        }
    }
}
