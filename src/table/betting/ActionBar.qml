// The betting and decision buttons, for ButtonGroup. Places count from the right.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: bar

    // Each has a `name` and a `caption`, and may be `main` or `fold`. One without a name is an empty
    // place, which keeps the width of every place, and so every button, where it was.
    property var choices: []
    property string hint
    // While set, the buttons stand dimmed and deaf to taps, but for those named in `lit`, which stay
    // bright, and those named in `blink`, which flash: the answer that the player should have given.
    property bool deaf
    property string lit
    property string blink
    // How far the dimmed buttons stand, and those named in `lit`.
    property real dimmed: 0.35
    property real litLevel: 1
    // The buttons named here come up from clear, each as its level rises, beside the others.
    property var fadeLevels: ({})
    // How high a hint's mark jumps over its button.
    property real hintJump: 14
    // How much of the width, from the right, the buttons may take.
    property real room: width
    // Fold stands no nearer the right than the third place, so the places that it may take count
    // in the width that each button gets: all of them stay within the room.
    readonly property int places: {
        let count = choices.length
        for (let i = 0; i < choices.length; ++i) {
            if (choices[i].fold) count = Math.max(count, Math.max(i, 2) + 1)
        }
        return Math.max(1, count)
    }
    readonly property real pitch: Math.min(276, (room - 20) / places)
    // The longest caption sets the size and the wrapping of every caption, so that buttons side by
    // side match.
    readonly property SecondaryButton widest: {
        let found = null
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i)
            if (button && button.visible && (!found || button.oneLineWidth > found.oneLineWidth)) {
                found = button
            }
        }
        return found
    }

    signal tapped(int place)

    anchors.fill: parent

    TextLabel {
        id: fitting
        visible: false
        width: bar.widest ? bar.widest.contentItem.width : 0
        height: bar.widest ? bar.widest.contentItem.height : 0
        wrapMode: bar.widest && bar.widest.wantsTwoLines ? Text.WordWrap : Text.NoWrap
        lineHeight: 0.9
        fontSizeMode: bar.widest && bar.widest.fitsOnOneLine ? Text.FixedSize : Text.Fit
        minimumPixelSize: 16
        font.pixelSize: bar.widest ? bar.widest.textSize : Theme.textLarge
        font.weight: Font.Bold
        markup: bar.widest ? bar.widest.text : ""
    }

    Repeater {
        id: buttons
        model: 6

        SecondaryButton {
            id: button

            required property int index
            readonly property var choice: bar.choices[index] ?? { name: "", caption: "" }
            // A tap meant for Check, Clear or the main button must never land on Fold.
            readonly property int place: choice.fold ? Math.max(index, 2) : index
            readonly property bool flashing: bar.blink !== "" && bar.blink.split(" ").includes(choice.name)
            readonly property bool bright: !bar.deaf || bar.lit !== "" && bar.lit.split(" ").includes(choice.name)

            objectName: choice.name
            x: bar.width - width - place * bar.pitch
            width: bar.pitch - Theme.gap
            height: bar.height
            visible: choice.name !== ""
            text: choice.caption
            face: choice.main ? Theme.gold : choice.fold ? Theme.ruby : Theme.steel
            rim: choice.main ? "#FFF0BE" : choice.fold ? "#E8667A" : "#586C75"
            textColor: choice.main ? Theme.ink : Theme.ivory
            sharedTextSize: bar.widest ? fitting.fontInfo.pixelSize : 0
            sharedWrap: fitting.wrapMode === Text.WordWrap
            opacity: (!bar.deaf ? 1 : button.bright ? bar.litLevel : bar.dimmed) * (bar.fadeLevels[choice.name] ?? 1)
            onClicked: if (!bar.deaf) bar.tapped(index)
            // A press that began on one choice must not end on the next.
            onObjectNameChanged: {
                enabled = false
                enabled = true
            }

            SequentialAnimation on opacity {
                running: button.flashing
                loops: 15

                NumberAnimation { from: 0.35; to: 1; duration: 130 }
                NumberAnimation { from: 1; to: 0.35; duration: 130 }
            }

            Pill {
                id: hintMark
                anchors.horizontalCenter: parent.horizontalCenter
                height: 48
                visible: bar.hint !== "" && bar.hint.split(" ").includes(button.choice.name)
                text: "Hint ▼"
                textColor: Theme.brassLight
                textSize: Theme.textNote

                SequentialAnimation on y {
                    running: hintMark.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: -56; to: -56 - bar.hintJump; duration: 500; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -56 - bar.hintJump; to: -56; duration: 500; easing.type: Easing.InQuad }
                }
            }
        }
    }
}
