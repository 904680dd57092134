// The developer's cloud tools.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    // The root to use, if none has been chosen yet.
    property bool isTest: true
    property string rootName
    property bool sent: false

    color: Theme.night
    title: "Cloud tools"
    panelHeight: 400

    Column {
        width: parent.width

        SettingRow {
            text: "Root"
            note: "Fixed for this run"

            Pill {
                text: panel.rootName
                textColor: panel.rootName === "Test" ? Theme.good : Theme.bad
            }
        }
        SettingRow {
            height: 124
            text: "Advert rate after a lost hand"
            note: panel.sent ? "Sent. A refusal shows in the terminal."
                             : "Writes 66 under Config/RateShowAdsOnLose for games 0 to 36"

            DevButton { id: adConfig; width: 200; text: "Write" }
        }
    }
}
