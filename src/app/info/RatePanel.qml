// The request for a rating.
import QtQuick
import Quenby

DialogFrame {
    picture: "Icon/star"
    title: "Enjoying the tables?"
    text: "A rating takes a moment, and helps other players find Quenby."

    SecondaryButton {
        id: later
        text: "Later"
    }
    PrimaryButton {
        id: rate
        text: "Rate"
    }
}
