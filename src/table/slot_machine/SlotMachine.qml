// The bonus slot machine. Places on the cabinet are those of its picture, which is 1000 x 1020.
import QtQuick
import Quenby

Backdrop {
    color: "#F2040809"
    Accessible.role: Accessible.Dialog
    Accessible.name: "Bonus slot machine"

    component Caption: Heading {
        y: 876
        horizontalAlignment: Text.AlignHCenter
    }
    component Figure: FitLabel {
        y: 904
        height: 72
        font.pixelSize: Theme.textHuge
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        id: box
        anchors.centerIn: parent
        width: 1000
        height: 1020

        SlotLever {
            id: puller
            x: 992
            y: 560 - height / 2
        }
        Picture { source: "Slot/cabinet" }
        SlotLights {
            id: lights
            x: 70
            y: 200
            width: 860
            height: 628
        }
        Item {
            id: roller
            x: 158
            y: 250
            width: 684
            height: 528

            SlotReel { id: reel0 }
            SlotReel { id: reel1; x: 232 }
            SlotReel { id: reel2; x: 464 }
            Picture {
                anchors.centerIn: parent
                source: "Slot/glass"
            }
            Picture {
                id: leftArrow
                x: -22
                anchors.verticalCenter: parent.verticalCenter
                source: "Slot/arrow"
            }
            Item {
                x: parent.width + 22 - width
                anchors.verticalCenter: parent.verticalCenter
                width: rightArrow.width
                height: rightArrow.height
                rotation: 180

                Picture {
                    id: rightArrow
                    source: "Slot/arrow"
                }
            }
        }

        Caption { x: 60; width: 200; text: "Spins" }
        Figure { id: spinsLeft; x: 60; width: 200; font.letterSpacing: 4 }
        Caption { x: 740; width: 200; text: "Free in" }
        Figure { id: nextReward; x: 752; width: 176; font.pixelSize: Theme.textLarge }
        Caption { id: winHeading; x: 280; width: 440; text: "Win" }
        // It swells to twice its size about its middle, which stands low enough in its window that
        // it then fills the room under the heading without reaching it.
        Figure {
            id: win
            x: 300
            y: 926
            width: 400
            height: 32
            font.pixelSize: Theme.textTitle + 4
            color: Theme.brassLight
            text: "0"
        }

        SlotLineEffects {
            id: lineEffect
            anchors.centerIn: roller
            width: 696
            height: roller.height
        }
        IconButton {
            id: slotRules
            x: -120
            y: 100
            glyph: "help"
            text: "Rules"
        }
        IconButton {
            id: closeSlot
            x: 1040
            y: 100
            glyph: "close"
            text: "Close"
        }
    }
    SlotRules {
        id: rulePanel
        visible: false
    }
}
