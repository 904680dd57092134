// What every table stands in: the felt, the top bar, the pay panel and the bottom bar. Its children
// go on `stage`, a centred 1920 x 1080 area. There the bars cover y < 100 and y > 930, the pay panel
// covers x < 370, and the felt ends at y 880 in the middle and y 680 at the sides.
import QtQuick
import Quenby

Item {
    id: frame

    property string title
    // The family's colour: green, blue, red, purple, teal or slate.
    property string felt: "green"
    // Printed on the felt, with its lowest letters standing on `letteringY`.
    property string lettering: title
    property string motto
    // No card may lie on the lettering: a table lays its card rows clear of it.
    property real letteringY: 246
    // A long name between seats may be set smaller, along a flatter arc.
    property real letteringSize: 58
    property real letteringRadius: 1500
    property real letteringOpacity: 1
    property bool hasPayPanel: true
    property bool hasWallet: true
    property string walletCaption: "Bankroll"
    property bool hasStatistics: true
    property bool hasRack: true
    // The top of the room that the stage has under the top bar, in the stage's own units: 100 on a
    // 16:9 screen, less where a tall screen leaves room above the stage.
    readonly property real stageTop: topBar.height - stage.y
    // Where the stage stands in the window.
    readonly property real stageY: stage.y

    default property alias pieces: stage.data
    // 420 x 80, in the top bar.
    property alias jackpot: jackpotSlot.data
    // The bottom bar right of the wallet, 104 high. The chip bar leaves its last 540 free.
    property alias actions: actionSlot.data
    // Full-screen, above everything else.
    property alias panels: panelLayer.data

    readonly property real leftEdge: Device.safeLeft + 20
    readonly property real rightEdge: width - Device.safeRight - 20
    // How wide the buttons may stand at the right: clear of the chips while they show, though
    // always two buttons wide, which the chips leave them.
    readonly property real actionRoom: chipBar.visible
                                       ? Math.max(572, rightEdge - chipBar.x - chipBar.width - Theme.gap)
                                       : actionSlot.width

    // Without types: with them, the linter of Qt 6.4 crashes on the chained call.
    function printed(words) {
        return words.toUpperCase().replace(/'/g, "’")
    }

    anchors.fill: parent

    Behavior on letteringOpacity { NumberAnimation { duration: 500 } }

    // The felt reaches past a 16:9 window; only what the window shows of it is drawn and kept.
    Picture {
        anchors.centerIn: stage
        width: Math.min(implicitWidth, frame.width)
        height: Math.min(implicitHeight, frame.height + 2 * Math.abs(stage.anchors.verticalCenterOffset))
        fillMode: Picture.Pad
        source: "Table/" + frame.felt
        overlay: "Table/rail"
    }

    Item {
        id: stage
        objectName: "stage"
        anchors.centerIn: parent
        // On a tall screen the table comes down toward the player, and the room goes to the felt.
        anchors.verticalCenterOffset: Math.min(100, (frame.height - height) / 2)
        width: 1920
        height: 1080

        // The dealer's rack slides out from under the top bar as far as a tall screen has room.
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.min(topBar.height - stage.y, 100 - height)
            visible: frame.hasRack && stage.y >= 60
            source: "Table/rack"
        }
        FeltLettering {
            y: frame.letteringY
            opacity: frame.letteringOpacity
            size: frame.letteringSize
            radius: frame.letteringRadius
            text: frame.printed(frame.lettering)
        }
        FeltLettering {
            y: frame.letteringY + 52
            opacity: frame.letteringOpacity
            radius: 1552
            size: 27
            text: frame.printed(frame.motto)
        }
    }

    PayoutPanel {
        id: payoutPanel
        x: frame.leftEdge
        y: topBar.height + 14
        height: speedPanel.y - y - 12
        visible: frame.hasPayPanel && payoutPanel.listed
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: Device.safeTop + 100
        color: Theme.night

        Divider {
            anchors.bottom: parent.bottom
            color: Theme.edge
        }
        IconButton {
            id: gameMenu
            x: frame.leftEdge
            y: Device.safeTop + 9
            glyph: "menu"
            text: "Games"
        }
        FitLabel {
            id: tableTitle
            x: gameMenu.x + (gameMenu.visible ? gameMenu.width : 0) + Theme.gap
            anchors.verticalCenter: gameMenu.verticalCenter
            width: jackpotSlot.x - x - Theme.gap
            font.pixelSize: Theme.textLarge
            font.weight: Font.DemiBold
        }
        Item {
            id: jackpotSlot
            x: (parent.width - width) / 2
            y: gameMenu.y
            width: 420
            height: 80
        }
        Row {
            x: frame.rightEdge - width
            y: gameMenu.y
            spacing: Theme.gapSmall

            Item {
                id: slotMachineSlot
                width: 230
                height: 80
            }
            IconButton {
                id: stats
                visible: frame.hasStatistics
                glyph: "stats"
                text: "Statistics"
            }
            IconButton {
                id: rules
                glyph: "help"
                text: "Rules"
            }
            IconButton {
                id: settings
                glyph: "settings"
                text: "Settings"
            }
        }
    }

    WalletPanel {
        id: wallet
        visible: frame.hasWallet
        caption: frame.walletCaption
        x: frame.leftEdge
        y: frame.height - Device.safeBottom - height - 20
    }
    SpeedPanel {
        id: speedPanel
        x: frame.hasWallet ? wallet.x + wallet.width - width : wallet.x
        y: frame.hasWallet ? wallet.y - height - 12 : wallet.y + (wallet.height - height) / 2
    }
    ChipBar {
        id: chipBar
        x: (actionSlot.x + frame.rightEdge - 552 - width) / 2
        anchors.verticalCenter: wallet.verticalCenter
    }
    Item {
        id: actionSlot
        x: wallet.x + wallet.width + 12
        y: wallet.y
        width: frame.rightEdge - x
        height: wallet.height
    }
    ResultBanner {
        id: resultPanel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: wallet.verticalCenter
        amountX: wallet.x - x
    }

    Item {
        id: panelLayer

        // What a panel shows lies over the felt, not on its lettering; the lab's checks read this.
        readonly property bool overFelt: true

        anchors.fill: parent
    }
}
