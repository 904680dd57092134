// The colours, type sizes, radii and spacing of every screen, in canvas units.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#0A1214"
    readonly property color brass: "#E3C06B"
    readonly property color brassLight: "#FBE39A"
    readonly property color brassDark: "#CF9C37"
    readonly property color ivory: "#FBF7EE"
    readonly property color red: "#C8203A"
    readonly property color ink: "#161A22"
    readonly property color felt: "#1F8A5F"

    // Text that is not ivory.
    readonly property color muted: "#9FB2B0"
    readonly property color good: "#63D9A0"
    readonly property color bad: "#FF7585"

    // Surfaces, from the lowest up. Glass lies on the felt and lets it show through.
    readonly property color backdrop: "#C0040809"
    readonly property color glass: "#E0091416"
    readonly property color well: "#081012"
    readonly property color panel: "#101C20"
    readonly property color raised: "#1A2A30"
    readonly property color control: "#34474F"
    readonly property color edge: "#66E3C06B"
    readonly property color hairline: "#22FBF7EE"

    readonly property Gradient gold: Gradient {
        GradientStop { position: 0; color: "#FBE39A" }
        GradientStop { position: 1; color: "#CF9C37" }
    }
    readonly property Gradient steel: Gradient {
        GradientStop { position: 0; color: "#384B54" }
        GradientStop { position: 1; color: "#1D2A30" }
    }
    readonly property Gradient ruby: Gradient {
        GradientStop { position: 0; color: "#CC2C46" }
        GradientStop { position: 1; color: "#841427" }
    }

    readonly property string sans: "Inter"
    readonly property string serif: "EB Garamond"

    readonly property int textSmall: 22
    readonly property int textNote: 25
    readonly property int textBody: 29
    readonly property int textLarge: 35
    readonly property int textTitle: 42
    readonly property int textHuge: 58

    readonly property int radiusSmall: 12
    readonly property int radius: 20
    readonly property int radiusLarge: 32

    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int gapLarge: 40
    // The least size of anything that is tapped.
    readonly property int touch: 80

    readonly property int cardWidth: 140
    readonly property int cardHeight: 196
    readonly property int chipSize: 88

    // Milliseconds of a control's own response.
    readonly property int quick: 120
}
