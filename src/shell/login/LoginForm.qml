pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Shell
import Spincup.Widgets

// A new player's nickname and avatar.
Panel {
    id: form

    required property SpincupLoginScreen screen

    objectName: "hbox1"
    width: 950
    height: 540
    styleName: "card"

    Component.onCompleted: input.forceActiveFocus()

    Column {
        x: 32
        y: 18
        width: 340
        spacing: 10

        SmoothImage { width: parent.width; height: 262; source: "ui/logo-small.png" }
        DisplayLabel { objectName: "inputLabel"; height: 40; styleName: "displayGold"; text: "Enter a nickname:" }
        TextField {
            id: input
            objectName: "nicknameInput"
            width: parent.width
            maximumLength: 16
            text: form.screen.nickname
            onTextEdited: form.screen.editNickname(text)
            onAccepted: form.screen.loginWithNickname()
        }
        Item { width: 1; height: 2 }
        Button {
            objectName: "loginButton2"
            width: parent.width
            height: 84
            styleName: "shadowButton loginButton"
            text: "Login"
            onClicked: form.screen.loginWithNickname()
        }
    }
    DisplayLabel {
        objectName: "avatarLabel"
        x: list.x + 4
        y: 36
        height: 40
        styleName: "displayGold"
        text: "Pick an avatar:"
    }
    Panel {
        id: list
        objectName: "list"
        anchors { right: parent.right; bottom: parent.bottom; margins: 32 }
        visible: form.screen.listVisible
        width: tiles.width + 20
        height: tiles.height + 20
        styleName: "darkWell"

        MouseArea { anchors.fill: parent; onClicked: form.screen.clickAvatar(-1) }
        Grid {
            id: tiles
            anchors.centerIn: parent
            columns: 5

            Repeater {
                model: form.screen.avatars

                SpincupLoginAvatarRenderer {
                    id: cell

                    required property int index
                    required property string modelData

                    objectName: "avatar" + (index + 1)
                    picture: modelData
                    avatarImg.opacity: form.screen.avatarAlphas[index] ?? 1

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: form.screen.clickAvatar(cell.index)
                    }
                }
            }
        }
    }
}
