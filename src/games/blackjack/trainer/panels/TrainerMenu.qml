// The trainer's home screen, for BlackjackTrainerMenuPanel. It leaves the top bar in reach.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Backdrop {
    id: menu

    component Group: Heading {
        width: parent.width
        height: 44
        verticalAlignment: Text.AlignBottom
    }

    property bool canResume: false

    // Its position in lessons.md.
    signal lessonTapped(int index)

    anchors.topMargin: Device.safeTop + 100
    gradient: Gradient {
        GradientStop { position: 0; color: "#143E6B" }
        GradientStop { position: 1; color: "#091726" }
    }

    Item {
        id: box
        anchors.centerIn: parent
        width: 1816
        height: 880

        Plate {
            id: practice
            width: 528
            height: parent.height
            radius: Theme.radiusLarge

            Picture {
                x: (parent.width - width) / 2
                y: -20
                width: 500
                height: 500
                source: "Effect/glow"
                opacity: 0.3
            }
            Picture { x: 98; y: 92; width: 200; height: 280; rotation: -11; source: "Card/0" }
            Picture { x: 232; y: 92; width: 200; height: 280; rotation: 11; source: "Card/51" }
            Column {
                x: Theme.gapLarge
                y: 440
                width: parent.width - 2 * x
                spacing: Theme.gapSmall

                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.brassLight
                    font.family: Theme.serif
                    font.pixelSize: 66
                    text: "Know every play"
                }
                Paragraph {
                    width: parent.width
                    color: Theme.muted
                    font.pixelSize: Theme.textNote
                    horizontalAlignment: Text.AlignHCenter
                    text: "Drill each starting hand against each dealer card. The ones you miss come "
                          + "back until you know them, and no chips are at stake."
                }
            }
            PrimaryButton {
                id: startPractice
                x: Theme.gapLarge
                y: parent.height - height - x
                width: parent.width - 2 * x
                height: 112
                visible: !menu.canResume
                text: "Start practice"
            }
            PrimaryButton {
                id: resume
                anchors.fill: startPractice
                visible: menu.canResume
                text: "Resume"
            }
        }
        Flow {
            x: practice.width + Theme.gapLarge
            y: -16
            width: parent.width - x
            spacing: 16

            Group { text: "Learn" }
            Repeater {
                model: [["cards", "How to play", "New to blackjack? Start here: the deal, your five choices, and what a win pays"],
                        ["star", "Simple strategy", "A few rules that go most of the way"],
                        ["book", "Basic strategy", "The best play, and the reasons for it"],
                        ["list", "Rule variants", "How one table differs from the next"],
                        ["pie", "House edge", "What the game costs, and why"],
                        ["hint", "Card counting", "Keeping track of the cards that are left"],
                        ["info", "Appendix", "Dealer odds, and the words of the game"]]

                TrainerMenuTile {
                    required property int index
                    required property var modelData

                    objectName: "lesson" + index
                    width: index === 0 ? 616 : 300
                    glyph: modelData[0]
                    text: modelData[1]
                    note: modelData[2]
                    onClicked: menu.lessonTapped(index)
                }
            }
            Group { text: "Tools" }
            TrainerMenuTile { id: strategyCharts; glyph: "chart"; text: "Strategy charts"; note: "The whole chart for any set of rules" }
            TrainerMenuTile { id: houseEdgeCalculator; glyph: "calculator"; text: "Edge calculator"; note: "Weigh up a table before you sit down" }
            TrainerMenuTile { id: statistics; glyph: "stats"; text: "Statistics"; note: "Your accuracy, by hand and by play" }
            TrainerMenuTile { id: cardCountingPractice; glyph: "clock"; text: "Counting practice"; note: "Under development" }
        }
        Row {
            x: practice.width + Theme.gapLarge
            anchors.bottom: parent.bottom
            spacing: 16

            TrainerButton { id: soundSetting; width: 300; glyph: "sound"; text: "Sound" }
            TrainerButton { id: aboutUs; width: 300; glyph: "user"; text: "About us" }
            TrainerButton { id: checkoutBlackjack; width: 300; glyph: "link"; text: "Blackjack" }
            TrainerButton { id: checkoutSpanish21; width: 300; glyph: "link"; text: "Spanish 21" }
        }
    }
}
