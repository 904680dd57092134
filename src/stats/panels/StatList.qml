// The scrolling rows of a statistics page: see stat_list.h.
import QtQuick
import Quenby

ScrollArea {
    spacing: 6
    Accessible.name: "Statistics"
}
