// One half of the workbench's tile-yield calculator: three kinds of building, and what they yield.
import QtQuick
import Quenby

Grid {
    id: calculator

    property string title
    property string buff
    property string total
    property string tiles
    property string perTile

    component Count: InputField { width: 170; placeholderText: "Count"; text: "1" }
    component Tier: InputField { width: 170; placeholderText: "Tier"; text: "0" }
    component Result: TextLabel { color: Theme.brassLight; font.pixelSize: Theme.textNote }

    columns: 4
    spacing: Theme.gapSmall
    verticalItemAlignment: Grid.AlignVCenter

    Heading { width: 150; text: calculator.title }
    Heading { color: Theme.muted; text: "Count" }
    Heading { color: Theme.muted; text: "Tier 0-2" }
    Result { width: 260; text: "Buff " + calculator.buff }

    TextLabel { text: "+20%" }
    Count { id: count0 }
    Tier { id: tier0 }
    Result { text: "Total " + calculator.total }

    TextLabel { text: "+10%" }
    Count { id: count1 }
    Tier { id: tier1 }
    Result { text: "Tiles " + calculator.tiles }

    TextLabel { text: "Plain" }
    Count { id: count2 }
    Tier { id: tier2 }
    Result { text: "Per tile " + calculator.perTile }
}
