// A single-game edition's menu. The about page stands in for the statistics when it is given text.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: menu

    property var games: []
    property bool advertBadges: false
    property alias aboutBlocks: aboutText.blocks

    signal chosen(int index)

    anchors.fill: parent

    ModalPanel {
        id: sideMenu
        visible: false
        panelWidth: menu.games.length > 0 ? 1720 : 1360
        panelHeight: 980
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
            },
            IconButton {
                id: about
                visible: !aboutPage.visible
                glyph: "info"
                text: "About"
            }
        ]

        Item {
            id: statPage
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
            x: parent.width - width + gutter
            width: 344
            height: parent.height
            visible: menu.games.length > 0
            spacing: Theme.gap

            Heading { text: "Our other games" }
            Repeater {
                model: menu.games

                ChangeGAmePanelGameIcon {
                    width: 320
                    advert: menu.advertBadges
                    onClicked: menu.chosen(modelData.key)
                }
            }
        }
    }
}
