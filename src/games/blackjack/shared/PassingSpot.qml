// A bet that is printed on the felt only while chips or the house's token lie on it: a split
// hand's, a doubled stake.
import QtQuick
import Quenby

BetSpot {
    visible: amount !== "" || holdsToken
}
