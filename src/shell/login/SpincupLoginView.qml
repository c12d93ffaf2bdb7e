pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Shell
import Spincup.Widgets

Item {
    id: view

    required property SpincupLoginScreen viewModel

    Row {
        anchors.centerIn: parent
        visible: !view.viewModel.chooseAvatar
        spacing: Math.min(100, (view.width - 960) / 3)

        SmoothImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 540
            height: 498
            source: "ui/logo.png"
        }
        LoginChoices {
            anchors.verticalCenter: parent.verticalCenter
            screen: view.viewModel
        }
    }
    Repeater {
        model: view.viewModel.chooseAvatar ? 1 : 0

        LoginForm { anchors.centerIn: view; screen: view.viewModel }
    }
}
