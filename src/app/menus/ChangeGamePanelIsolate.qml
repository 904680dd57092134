// A single-game edition's menu. The about page stands in for the statistics when it is given text,
// as it is where the game's statistics have a window of their own.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: menu

    property var games: []
    // How many of the games' tiles have come in yet.
    property int shownGames: 0
    property bool advertBadges: false
    property alias aboutBlocks: aboutText.blocks

    signal chosen(int index)

    anchors.fill: parent

    ModalPanel {
        id: sideMenu
        visible: false
        // As tall as the page shown needs, so that few rows of statistics leave no empty band; the
        // title bar stays where the tallest panel has it.
        readonly property real tallest: 980
        readonly property bool showsPage: aboutPage.visible || statPage.children.length > 0
        readonly property real wanted: Math.max(aboutPage.visible ? aboutPage.contentHeight
                                                                  : statPage.wantedHeight,
                                                otherGames.visible ? otherGames.contentHeight : 0)
        panelWidth: !showsPage ? 960 : menu.games.length > 0 ? 1720 : 1360
        // With nothing to show below the title bar, the panel closes up to it.
        panelHeight: Math.min(tallest, Math.max(showsPage || otherGames.visible ? 420 : 0,
                                                wanted + 114 + Theme.gap + 32))
        topFor: tallest
        tools: [
            IconButton {
                id: rate
                glyph: "star"
                text: "Rate"
            },
            IconButton {
                id: moreGames
                glyph: "cards"
                text: "More games"
            },
            IconButton {
                id: contact
                glyph: "mail"
                text: "Contact"
            },
            IconButton {
                id: privacy
                glyph: "lock"
                text: "Privacy policy"
            }
        ]

        Item {
            id: statPage

            // What the statistics put here want, once they are shown.
            readonly property real wantedHeight: children.length > 0
                                                 && children[0].wantedHeight !== undefined
                                                 ? children[0].wantedHeight : 0

            width: otherGames.visible ? otherGames.x - Theme.gapLarge : parent.width
            height: parent.height
        }
        ScrollArea {
            id: aboutPage
            Accessible.name: "About"
            anchors.fill: statPage
            visible: menu.aboutBlocks.length > 0

            PageText { id: aboutText }
        }
        ScrollArea {
            id: otherGames
            Accessible.name: "Our other games"
            x: (parent.width - width + gutter) / (sideMenu.showsPage ? 1 : 2)
            width: 344
            height: parent.height
            visible: menu.games.length > 0
            spacing: Theme.gap

            Heading { text: "Our other games" }
            Repeater {
                model: menu.games

                ChangeGAmePanelGameIcon {
                    width: 320
                    visible: modelData.key < menu.shownGames
                    advert: menu.advertBadges
                    onClicked: menu.chosen(modelData.key)
                }
            }
        }
    }
}
