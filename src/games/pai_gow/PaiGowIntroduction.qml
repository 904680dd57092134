// How Pai Gow Poker is played: one text in sections, each with its tab.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    title: "How to play Pai Gow Poker"
    panelWidth: 1640
    panelHeight: 980

    SectionTabs {
        objectName: "tabPanel"
        width: parent.width
        height: parent.height
    }
}
