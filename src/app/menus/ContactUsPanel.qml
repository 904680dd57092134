// The ways to write to the maker.
import QtQuick
import Quenby

DialogFrame {
    picture: "Icon/mail"
    title: "Contact us"
    text: "A question, a fault, or a game that you miss? We would like to hear of it."

    SecondaryButton {
        id: closeContact
        text: "Close"
    }
    PrimaryButton {
        id: messenger
        text: "Message"
    }
    PrimaryButton {
        id: mail
        text: "E-mail"
    }
}
