// The notice that another game has been released.
import QtQuick
import Quenby

DialogFrame {
    picture: "Icon/gift"

    SecondaryButton {
        id: cancel
        text: "Not now"
    }
    PrimaryButton {
        id: ok
        width: 300
        text: "Take a look"
    }
}
