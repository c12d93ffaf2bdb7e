pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Shell
import Spincup.Widgets

// A new player's nickname and avatar, over the login view.
Panel {
    id: form

    required property SpincupLoginScreen viewModel

    objectName: "hbox1"
    width: 950
    height: 540
    anchors.centerIn: parent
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
            text: form.viewModel.nickname
            onTextEdited: form.viewModel.editNickname(text)
            onAccepted: form.viewModel.loginWithNickname()
        }
        Item { width: 1; height: 2 }
        Button {
            objectName: "loginButton2"
            width: parent.width
            height: 84
            styleName: "shadowButton loginButton"
            text: "Login"
            onClicked: form.viewModel.loginWithNickname()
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
        visible: form.viewModel.listVisible
        width: tiles.width + 20
        height: tiles.height + 20
        styleName: "darkWell"

        MouseArea { anchors.fill: parent; onClicked: form.viewModel.clickAvatar(-1) }
        Grid {
            id: tiles
            anchors.centerIn: parent
            columns: 5

            Repeater {
                model: form.viewModel.avatars

                SpincupLoginAvatarRenderer {
                    id: cell

                    required property int index
                    required property string modelData

                    objectName: "avatar" + (index + 1)
                    picture: modelData
                    avatarImg.opacity: form.viewModel.avatarAlphas[index] ?? 1

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: form.viewModel.clickAvatar(cell.index)
                    }
                }
            }
        }
    }
}
