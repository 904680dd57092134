// A bet that is printed on the felt only while chips or the house's token lie on it: a split
// hand's, a doubled stake. A rule set may print it for good.
import QtQuick
import Quenby

BetSpot {
    property bool printed: false

    visible: printed || amount !== "" || holdsToken
}
