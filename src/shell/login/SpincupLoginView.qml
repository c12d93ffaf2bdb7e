pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Shell
import Spincup.Widgets

Item {
    id: view

    required property SpincupLoginScreen viewModel

    // The logo beside the ways to log in, or above them in an upright window.
    Grid {
        readonly property bool upright: view.height >= view.width

        anchors.centerIn: parent
        visible: !view.viewModel.chooseAvatar
        columns: upright ? 1 : 2
        spacing: upright ? 40 : Math.min(100, (view.width - 960) / 3)
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        SmoothImage {
            width: 540
            height: 498
            source: "ui/logo.png"
        }
        LoginChoices { screen: view.viewModel }
    }
    // The form for nickname and avatar is made by the screen, over this.
}
