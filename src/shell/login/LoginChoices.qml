import QtQuick
import Spincup.Shell
import Spincup.Widgets

// The ways to log in, or the wait for a login's outcome.
Panel {
    id: card

    required property SpincupLoginScreen screen

    width: 400
    height: column.height + 64
    styleName: "card"

    Column {
        id: column
        anchors.centerIn: parent
        width: 340
        spacing: 14

        Column {
            objectName: "logincanvas"
            visible: !card.screen.busyFlag
            spacing: 14

            Button {
                objectName: "fbLoginButton"
                width: column.width
                styleName: "shadowButton blue loginButton"
                picture: "ui/icons/friends.png"
                text: "Social Login"
                onClicked: card.screen.socialLogin()
            }
            Row {
                spacing: 14

                Rectangle { y: 17; width: 132; height: 2; color: Theme.rose; opacity: 0.5 }
                DisplayLabel {
                    width: 48
                    height: 36
                    horizontalAlignment: Qt.AlignHCenter
                    styleName: "displayGold"
                    text: "OR"
                }
                Rectangle { y: 17; width: 132; height: 2; color: Theme.rose; opacity: 0.5 }
            }
            Button {
                objectName: "loginButton"
                width: column.width
                styleName: "shadowButton loginButton"
                picture: "ui/icons/device.png"
                text: "Device Login"
                onClicked: card.screen.deviceLogin()
            }
            Item { width: 1; height: 6 }
            Button {
                objectName: "changeNickButton"
                width: column.width
                styleName: "shadowButton orange loginMinorButton"
                text: "Change Nickname"
                onClicked: card.screen.changeNickname()
            }
            Button {
                objectName: "logoutButton"
                visible: card.screen.hasSession
                width: column.width
                styleName: "shadowButton red loginMinorButton"
                text: "Logout"
                onClicked: card.screen.logout()
            }
        }
        Item {
            visible: card.screen.busyFlag
            width: column.width
            height: 340

            BusyIndicator {
                objectName: "busy"
                anchors { centerIn: parent; verticalCenterOffset: -24 }
                width: 110
                height: 110
            }
            DisplayLabel {
                anchors { centerIn: parent; verticalCenterOffset: 70 }
                styleName: "displayWhite"
                text: "Logging in..."
            }
        }
        Button {
            objectName: "breakButton"
            visible: card.screen.showBreak
            width: column.width
            styleName: "shadowButton grey loginMinorButton"
            text: "Cancel login"
            onClicked: card.screen.cancelLogin()
        }
    }
}
