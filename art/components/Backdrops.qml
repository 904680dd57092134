// How many Backdrops are on screen, for what must wait while the table is covered.
pragma Singleton
import QtQuick

QtObject {
    property int shown: 0
}
