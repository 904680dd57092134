// The question about personalised adverts. Both answers look alike, so neither is pushed.
import QtQuick
import Quenby

DialogFrame {
    title: "Your privacy"
    picture: "Icon/lock"
    panelWidth: 1120
    text: "Quenby is free because it shows adverts now and then. May they be chosen with the help "
          + "of information from this device? The games are the same whichever you answer."

    SecondaryButton {
        id: refuse
        width: 340
        text: "Don't allow"
    }
    SecondaryButton {
        id: allow
        width: 340
        text: "Allow"
    }
}
