// One message box, for DialogItem.
import QtQuick
import Quenby

DialogFrame {
    id: dialogItem

    property bool twoButtons
    // The caption of a third button, if there is one.
    property string extraText

    panelWidth: extraText !== "" || text.length > 70 ? 1280 : 960

    SecondaryButton {
        id: dialogCancel
        width: 280
        visible: dialogItem.twoButtons
        text: "Cancel"
    }
    SecondaryButton {
        id: dialogExtra
        width: 280
        visible: text !== ""
        text: dialogItem.extraText
    }
    PrimaryButton {
        id: dialogOk
        width: 280
        text: "OK"
    }
}
