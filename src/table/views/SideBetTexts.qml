// The captions and amounts of a side bet, for BaseMiscController. They stand side by side in the
// bottom bar, where they hide no card.
import QtQuick
import Quenby

Item {
    id: texts

    component Caption: Plate {
        id: caption

        property string text
        property alias textColor: captionText.color

        width: Math.max(320, captionText.implicitWidth + 96)
        height: 104
        radius: height / 2
        color: Theme.panel
        border.color: textColor
        border.width: 2
        readonly property bool resultWords: true

        TextLabel {
            id: captionText
            anchors.centerIn: parent
            font.pixelSize: caption.text.includes("\n") ? Theme.textBody : Theme.textTitle
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            markup: caption.text
        }
    }

    // The pieces shown stand in a row, each its whole width from the next, so that one fading out
    // and another fading in lie side by side. The row is centred on them by how strongly each
    // shows, so that it drifts towards a piece as it fades in and away from one fading out, and
    // none jumps as a piece at either end comes or goes.
    function place(piece: Item): real {
        let at = 0
        let mine = 0
        let mass = 0
        let moment = 0
        for (const other of [handCaption, winCaption, loseCaption, pushCaption, winPanel]) {
            if (other === piece) mine = at
            if (!other.visible) continue
            const room = other.width + Theme.gap
            const weight = other.opacity * room
            mass += weight
            moment += weight * (at + room / 2)
            at += room
        }
        const middle = mass > 0 ? moment / mass - Theme.gap / 2 : mine + piece.width / 2
        return mine - middle
    }

    height: 104

    // While a result banner stands in the bottom bar, the row stands just above it, or centred on
    // `liftToY` of the frame where the table names one.
    property bool aboveBanner: false
    // There the row may stand smaller, by `liftScale`.
    property real liftToY: NaN
    property real liftScale: 1
    transform: [
        Scale {
            origin.y: texts.height / 2
            xScale: texts.aboveBanner && !isNaN(texts.liftToY) ? texts.liftScale : 1
            yScale: xScale
        },
        Translate {
            y: !texts.aboveBanner ? 0
               : isNaN(texts.liftToY) ? -(texts.height + Theme.gap)
               : texts.liftToY - texts.height / 2 - texts.y - (texts.parent ? texts.parent.y : 0)
        }
    ]

    // A hand's name, in the look of its result, beside the words that follow it.
    Caption {
        id: handCaption
        property bool won
        x: texts.place(handCaption)
        textColor: won ? Theme.brassLight : Theme.bad
    }
    Caption {
        id: winCaption
        x: texts.place(winCaption)
        textColor: Theme.brassLight
    }
    Caption {
        id: loseCaption
        x: texts.place(loseCaption)
        textColor: Theme.bad
    }
    Caption {
        id: pushCaption
        x: texts.place(pushCaption)
        textColor: Theme.ivory
    }
    Plate {
        id: winPanel
        readonly property bool resultWords: true
        x: texts.place(winPanel)
        width: 380
        height: 104
        radius: height / 2
        gradient: Theme.gold

        Picture {
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            source: "Effect/coin"
        }
        FitLabel {
            id: winAmount
            x: 96
            width: parent.width - 136
            height: parent.height
            color: Theme.ink
            font.pixelSize: Theme.textHuge
            font.weight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TextLabel {
        id: floatingWin
        anchors.horizontalCenter: parent.horizontalCenter
        y: -70
        color: Theme.good
        font.pixelSize: Theme.textTitle
        font.weight: Font.ExtraBold
        style: Text.Outline
        styleColor: Theme.night
    }
}
