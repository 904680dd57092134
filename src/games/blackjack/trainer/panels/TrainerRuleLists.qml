// The five rules that decide basic strategy, for TrainerRuleSelectors.
import QtQuick
import Quenby

Column {
    property alias deckChoices: deckList.model
    property alias surrenderChoices: surrenderList.model

    topPadding: 34
    spacing: 56

    TrainerRuleList {
        id: deckList
        objectName: "decks"
        rule: "Decks"
        model: ["1", "2", "4 or more"]
    }
    TrainerRuleList {
        objectName: "soft17"
        rule: "Soft 17"
        model: ["Dealer Hit", "Dealer Stand"]
    }
    TrainerRuleList {
        objectName: "doubleAfterSplit"
        rule: "Double after split"
        model: ["Allowed", "Not Allowed"]
    }
    TrainerRuleList {
        id: surrenderList
        objectName: "surrenderRule"
        rule: "Surrender"
        model: ["Not Allowed", "Allowed with any dealer up card", "Allowed on a dealer 2 through 10"]
    }
    TrainerRuleList {
        objectName: "peek"
        rule: "Dealer peek"
        opensUp: true
        model: ["Dealer peek for blackjack", "No peek/ No hole card (European style)"]
    }
}
