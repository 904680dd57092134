// The form for a new online account: four fields at the left, the avatars at the right.
import QtQuick
import Quenby

ModalPanel {
    id: panel

    // The account that this device already has, if any.
    property string accountId

    component Caption: Heading {
        height: 58
        bottomPadding: 10
        verticalAlignment: Text.AlignBottom
    }
    component Field: InputField {
        width: parent.width
        maximumLength: 64
        activeFocusOnTab: true
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }

    title: "Create an account"
    panelWidth: 1480
    panelHeight: 860

    Column {
        id: form
        y: -Theme.gap
        width: 640

        Caption { text: "User name" }
        Field {
            id: userName
            placeholderText: "Choose a user name"
        }
        Caption { text: "Password" }
        Field {
            id: password
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
            placeholderText: "One that you use nowhere else"
        }
        Caption { text: "E-mail" }
        Field {
            id: email
            maximumLength: 254
            inputMethodHints: Qt.ImhEmailCharactersOnly
            placeholderText: "Your e-mail address"
        }
        Caption { text: "Display name" }
        Field {
            id: nickName
            placeholderText: "What to call you"
        }
    }
    Caption {
        id: avatarCaption
        x: avatars.x
        y: form.y
        text: "Avatar"
    }
    ScrollArea {
        id: avatars
        Accessible.name: "Avatars"
        anchors.top: avatarCaption.bottom
        anchors.bottom: form.bottom
        anchors.right: parent.right
        anchors.rightMargin: -gutter
        width: 4 * 148 + 3 * avatarGrid.spacing + gutter

        Grid {
            id: avatarGrid
            columns: 4
            spacing: Theme.gap
        }
    }
    Paragraph {
        anchors.verticalCenter: createAccount.verticalCenter
        width: createAccount.x - Theme.gapLarge
        color: Theme.muted
        font.pixelSize: Theme.textNote
        text: panel.accountId === ""
              ? "It records your bankroll and best balance. You can play without one."
              : "This device has the account " + panel.accountId + ". A new one takes its place."
    }
    PrimaryButton {
        id: createAccount
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 400
        text: "Create account"
    }
}
