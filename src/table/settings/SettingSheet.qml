// A table's settings and its variant chooser, for SettingSheet, which fills in the rows.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Item {
    id: sheet

    property int page
    property bool hasPayTables
    property bool hasVariants
    property string variantName
    // OK stands beside Close.
    property bool confirmable
    // Between hands a start button stands in place of OK.
    property bool startOffered

    anchors.fill: parent

    ModalPanel {
        id: settingPanel
        visible: false
        title: "Settings"
        // As tall as the page shown needs, so a table with few options gets no empty plate;
        // a longer page scrolls in the tallest panel.
        readonly property real tallest: 1000
        readonly property ScrollArea shown: [optionPage, payPage, soundPage][sheet.page] ?? optionPage
        panelWidth: 1400
        panelHeight: Math.min(tallest, Math.max(420, shown.contentHeight + 114 + Theme.gap + 32))
        topFor: tallest
        tools: [
            Repeater {
                model: ["Table", "Pay tables", "Sound"]

                TabItem {
                    required property int index
                    required property string modelData

                    objectName: "settingsTab" + index
                    width: 220
                    visible: index !== 1 || sheet.hasPayTables
                    text: modelData
                    checkable: false
                    current: index === sheet.page
                    onClicked: sheet.page = index
                }
            },
            // Keeps OK clear of the tabs, whose current one is as bright.
            Item {
                width: Theme.gapLarge
                height: 1
                visible: sheet.confirmable || sheet.startOffered
            },
            // OK and Start are written at the tabs' size, so the row reads as one.
            PrimaryButton {
                id: confirmSettings
                width: 160
                height: Theme.touch
                textSize: Theme.textBody
                visible: sheet.confirmable && !sheet.startOffered
                text: "OK"
            },
            PrimaryButton {
                id: deal
                width: 200
                height: Theme.touch
                textSize: Theme.textBody
                visible: sheet.startOffered
                text: "Start"
            }
        ]

        ScrollArea {
            id: optionPage
            Accessible.name: "Options"
            anchors.fill: parent
            visible: sheet.page === 0

            SettingRow {
                height: 112
                visible: sheet.hasVariants
                text: "Game variant"

                TextLabel {
                    height: changeVariant.height
                    rightPadding: Theme.gapSmall
                    color: Theme.brassLight
                    font.weight: Font.DemiBold
                    text: sheet.variantName
                }
                SecondaryButton {
                    id: changeVariant
                    height: Theme.touch
                    textSize: Theme.textBody
                    text: "Change"
                }
            }
        }
        ScrollArea {
            id: payPage
            Accessible.name: "Pay tables"
            anchors.fill: parent
            visible: sheet.page === 1
            spacing: Theme.gapLarge
        }
        ScrollArea {
            id: soundPage
            anchors.fill: parent
            visible: sheet.page === 2
            Accessible.name: "Sound settings"

            SoundSettingPage {
                id: soundSettings
                width: parent.width
            }
        }
    }
    TabbedTextPanel {
        id: variantChooser
        visible: false
        title: "Game variants"
        confirmText: "Play this variant"
        // No taller than the variants and the chosen one's text need, so that a short text leaves
        // no empty band above the button; the title bar stays where the tallest panel has it.
        panelHeight: Math.min(980, Math.max(420, wantedHeight))
        topFor: 980
    }

    Component {
        id: rangeRow

        SettingRow {
            id: range

            property string valueText
            // With a minus and a plus either side of the slider, in the slider's room.
            property bool stepped: false
            // The most the table ever offers, written past the slider's end.
            property string topText

            TextLabel {
                height: rangeSlider.height
                rightPadding: Theme.gapSmall
                color: Theme.brassLight
                font.weight: Font.DemiBold
                text: range.valueText
            }
            IconButton {
                id: rangeMinus
                visible: range.stepped
                flat: true
                glyph: "minus"
                text: "Less: " + range.text
            }
            ValueSlider {
                id: rangeSlider
                width: (range.stepped ? 520 - 2 * (rangeMinus.width + Theme.gapSmall) : 520)
                       - (rangeTop.visible ? rangeTop.width + Theme.gapSmall : 0)
                text: range.text
            }
            IconButton {
                id: rangePlus
                visible: range.stepped
                flat: true
                glyph: "plus"
                text: "More: " + range.text
            }
            TextLabel {
                id: rangeTop
                visible: range.topText !== ""
                height: rangeSlider.height
                color: Theme.muted
                text: range.topText
            }
        }
    }
    Component {
        id: choiceRow

        SettingRow {
            height: Math.max(112, rowChoices.height + Theme.gap)

            ChoiceRow {
                id: rowChoices
                width: Math.min(model.length, 3) * (itemWidth + spacing) - spacing
                itemWidth: 270
            }
        }
    }
    Component {
        id: listRow

        SettingRow {
            id: listed

            height: 112
            // Above the rows below, which its open list covers.
            z: rowChoices.open ? 10 : 0

            DropList {
                id: rowChoices
                width: 720
                height: Theme.touch
                subject: listed.text
            }
        }
    }
    Component {
        id: linkRow

        SettingRow {
            id: link

            property string valueText
            property bool stepped: false

            height: 112

            IconButton {
                id: rowPrevious
                width: Theme.touch
                height: Theme.touch
                visible: link.stepped
                glyph: "back"
                text: "Previous"
            }
            TextLabel {
                height: rowLink.height
                visible: link.valueText !== ""
                leftPadding: link.stepped ? Theme.gapSmall : 0
                rightPadding: Theme.gapSmall
                color: Theme.brassLight
                font.weight: Font.DemiBold
                text: link.valueText
            }
            IconButton {
                id: rowNext
                width: Theme.touch
                height: Theme.touch
                visible: link.stepped
                glyph: "next"
                text: "Next"
            }
            SecondaryButton {
                id: rowLink
                height: Theme.touch
                textSize: Theme.textBody
            }
        }
    }
}
