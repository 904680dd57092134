// Train mode's verdict on the player's setting, over the empty felt until the next deal: the rule's
// name and reasons at the left, and the seven as dealt, as the rule sets them and as the player
// set them, each front two then back five.
pragma ComponentBehavior: Bound
import QtQuick
import Quenby

Plate {
    id: verdict

    // 0 correct, 1 wrong, 2 foul.
    property int judgement: 0
    property string ruleName
    property string ruleText
    property string supposed
    // Pictures of cards.
    property var dealt: []
    property var ruled: []
    property var yours: []

    component CardFace: Picture {
        required property string modelData

        width: 64
        height: 90
        source: modelData
    }
    component CardLine: Row {
        id: line

        property string caption
        property var cards: []

        spacing: 6

        TextLabel {
            width: 150
            height: 90
            verticalAlignment: Text.AlignVCenter
            color: Theme.brassLight
            font.pixelSize: Theme.textNote
            text: line.caption
        }
        Repeater {
            model: line.cards.slice(0, 2)
            CardFace {}
        }
        // Between the front two and the back five.
        Item { width: 18; height: 1 }
        Repeater {
            model: line.cards.slice(2)
            CardFace {}
        }
    }

    width: cardLines.x + cardLines.width + Theme.gapLarge
    height: Math.max(cardLines.height, statsButton.y + statsButton.height) + Theme.gap
    radius: Theme.radiusLarge
    color: "#e60b1614"
    border.width: 2
    visible: false

    Column {
        id: reasons
        x: Theme.gapLarge
        y: Theme.gap
        width: 380
        spacing: Theme.gapSmall

        TextLabel {
            objectName: "verdictText"
            font.pixelSize: Theme.textTitle
            font.weight: Font.DemiBold
            color: verdict.judgement === 0 ? Theme.good : Theme.bad
            text: ["Correct setting", "Wrong setting", "Foul hand"][verdict.judgement]
        }
        Paragraph {
            width: parent.width
            color: Theme.brassLight
            font.pixelSize: Theme.textNote
            text: "Judged by the house way of " + verdict.ruleName
        }
        Paragraph {
            width: parent.width
            textFormat: Text.StyledText
            font.pixelSize: Theme.textNote
            text: verdict.ruleText
        }
        Paragraph {
            width: parent.width
            visible: text !== ""
            color: Theme.brassLight
            font.pixelSize: Theme.textNote
            text: verdict.supposed
        }
    }
    Column {
        id: cardLines
        x: reasons.x + reasons.width + Theme.gapLarge
        y: Theme.gap
        spacing: Theme.gapSmall

        CardLine { caption: "Dealt"; cards: verdict.dealt }
        CardLine { caption: "House way"; cards: verdict.ruled }
        CardLine { caption: "Yours"; cards: verdict.yours }
    }
    SecondaryButton {
        id: statsButton
        objectName: "trainStats"
        x: Theme.gapLarge
        y: Math.max(reasons.y + reasons.height + Theme.gap, cardLines.height - height)
        width: 380
        textSize: Theme.textBody
        text: "Train mode statistics"
    }
}
