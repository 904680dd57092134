// The multi-game edition's menu.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

ModalPanel {
    id: menu

    property var games: []
    property bool glowing: false

    signal chosen(int game)

    title: "Choose a game"
    panelWidth: 1640
    panelHeight: 980
    tools: [
        IconButton {
            id: rate
            glyph: "star"
            text: "Rate"
        },
        IconButton {
            id: contact
            glyph: "mail"
            text: "Contact"
        },
        IconButton {
            id: allStats
            glyph: "stats"
            text: "Statistics"
        },
        IconButton {
            id: changeLog
            glyph: "list"
            text: "What's new"
        },
        IconButton {
            id: about
            glyph: "info"
            text: "About"
        }
    ]

    ChoiceRow {
        id: tabs
        itemWidth: (parent.width + spacing) / Math.max(1, model.length) - spacing
        prefix: "gameTab"
    }
    ScrollArea {
        id: gameScroll
        Accessible.name: "Games"
        y: tabs.height + Theme.gap
        width: parent.width + gutter
        height: parent.height - y

        Grid {
            id: gameGrid
            width: parent.width
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: menu.games

                ChangeGAmePanelGameIcon {
                    width: (gameGrid.width + gameGrid.spacing) / gameGrid.columns - gameGrid.spacing
                    glowing: menu.glowing
                    onClicked: menu.chosen(modelData.key)
                }
            }
        }
    }
}
