// Sic Bo: fifty-two slots on three dice.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

TableFrame {
    id: table

    // Each slot's name, caption, what it pays, the dice drawn on it, and its rectangle.
    readonly property var slots: {
        const list = []
        // A row shares 1700 units among its cells by their spans, 1 where a cell gives none.
        const row = (y, height, cells) => {
            const unit = 1700 / cells.reduce((sum, cell) => sum + (cell.span ?? 1), 0)
            let x = 110
            cells.forEach(cell => {
                const width = unit * (cell.span ?? 1)
                list.push(Object.assign({ x: x, y: y, width: width, height: height, dice: [],
                    pays: "" }, cell))
                x += width
            })
        }
        // Two dice need less room than three, and Small and Big the most, as their pays name their
        // totals too.
        const pairSpan = 0.85
        const tripleSpan = 1.05
        const faces = [1, 2, 3, 4, 5, 6]
        const totalPays = [62, 31, 18, 12, 8, 7, 6, 6, 7, 8, 12, 18, 31, 62]
        row(252, 122, [
            { name: "odd", caption: "Odd", pays: "1 to 1", span: 0.8 },
            { name: "small", caption: "Small", pays: "4–10 · 1 to 1", span: 1.5 },
            ...faces.slice(0, 3).map(f => ({ name: "double" + f, caption: "Double " + f,
                dice: [f, f], pays: "11 to 1", span: pairSpan })),
            ...faces.slice(0, 3).map(f => ({ name: "triple" + f, caption: "Triple " + f,
                dice: [f, f, f], pays: "180 to 1", span: tripleSpan })),
            { name: "anytriple", caption: "Any Triple", pays: "31 to 1" },
            ...faces.slice(3).map(f => ({ name: "triple" + f, caption: "Triple " + f,
                dice: [f, f, f], pays: "180 to 1", span: tripleSpan })),
            ...faces.slice(3).map(f => ({ name: "double" + f, caption: "Double " + f,
                dice: [f, f], pays: "11 to 1", span: pairSpan })),
            { name: "big", caption: "Big", pays: "11–17 · 1 to 1", span: 1.5 },
            { name: "even", caption: "Even", pays: "1 to 1", span: 0.8 }])
        row(382, 114, totalPays.map((pays, i) => ({ name: "total" + (i + 4),
            caption: "Total " + (i + 4), pays: pays + " to 1" })))
        const combs = []
        for (let low = 1; low <= 6; ++low) {
            for (let high = low + 1; high <= 6; ++high) {
                combs.push({ name: "comb" + low + high, caption: low + " and " + high,
                    dice: [low, high], pays: "6 to 1" })
            }
        }
        row(504, 114, combs)
        row(626, 64, faces.map(f => ({ name: "dice" + f, caption: "Single " + f, dice: [f],
            pays: "1 · 2 · 12 to 1" })))
        return list
    }

    title: "Sicbo"
    motto: "Three dice decide every slot"
    letteringY: 176
    hasPayPanel: false

    actions: ActionBar { id: actionBar }

    Item {
        id: board
        anchors.fill: parent

        Repeater {
            model: table.slots

            BoardSlot {
                id: slot

                required property var modelData

                objectName: modelData.name
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                caption: modelData.caption
                pays: modelData.pays
                showsCaption: modelData.dice.length === 0
                // Small chips strewn under the caption, or beside it in the low, wide slots of one
                // die, each where it falls. Under the caption they are drawn as small as the room
                // left below it needs, for they may lie a little higher or lower.
                chipsLie: modelData.height < 100 ? "beside" : "under"
                chipRoom: chipsLie === "beside" ? width / 4 : width - 12
                chipScale: Math.min(44, chipsLie === "under" ? pileRoom - strewRise : 44)
                           / Theme.chipSize
                strewsChips: true
                readonly property real chipWidth: Theme.chipSize * chipScale
                readonly property real strewRise: chipsLie === "under" ? 6 : height - 8 - chipWidth
                // Their middles fall a few units past the area's sides, but Big's a few units
                // within them.
                readonly property real strewSide: modelData.name === "big" ? 3 : -3
                strewLeft: (chipsLie === "beside" ? width / 2 + 24 : 6) + chipWidth / 2 + strewSide
                strewRight: width - 6 - chipWidth / 2 - strewSide
                strewBottom: height - 4 - chipWidth / 2
                strewTop: strewBottom - strewRise
                // Chips under the face take the room that a smaller caption leaves them.
                readonly property bool crowded: holdsChips && chipsLie === "under"

                captionSize: crowded ? Theme.textSmall : modelData.caption.length > 6 ? 24 : 28
                faceHeight: showsCaption ? captionHeight : diceFace.height

                Column {
                    id: diceFace
                    objectName: "slotFace"
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: slot.captionDx
                    anchors.verticalCenterOffset: slot.captionDy
                    visible: slot.modelData.dice.length > 0
                    spacing: 2

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 3

                        Repeater {
                            model: slot.modelData.dice

                            DieFace {
                                required property int modelData

                                width: slot.crowded ? 23 : slot.height > 100 ? 28 : 26
                                value: modelData
                            }
                        }
                    }
                    TextLabel {
                        objectName: "pays"
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: slot.paysSize
                        color: slot.look === "won" ? Theme.ink : Theme.brass
                        text: slot.modelData.pays
                    }
                }
            }
        }
    }
    // Under the board, on either side of the heap of winnings, and clear of the rail.
    BoardModes {
        id: boardModes
        x: 440
        y: 720
        across: 440
        removesAlways: true
    }
    ChipLayer {
        id: chipLayer
        winArea: Qt.rect(820, 700, 280, 60)
    }
    // What the round paid back, on the bare felt left of the lettering, clear of the bets and of
    // the heap of winnings.
    TextLabel {
        id: boardWin
        x: 400 - width / 2
        y: 150
        font.pixelSize: Theme.textHuge + 12
        font.weight: Font.ExtraBold
        color: Theme.brassLight
        style: Text.Outline
        styleColor: "#80000000"
    }
    DiceShaker {
        id: diceShaker
    }
}
