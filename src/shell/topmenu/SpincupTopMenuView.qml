pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Spincup.Shell
import Spincup.Widgets

TopMenuBarView {
    id: view

    required property SpincupMainContainer viewModel
    // What a window that is wider than the design gives to each share of the row.
    readonly property real spare: Math.min(1, Math.max(0, width - 1024) / 160)

    component MenuButton: Button {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 7
        Layout.leftMargin: Math.round(1 + view.spare * 2)
        Layout.rightMargin: Layout.leftMargin
        Layout.preferredWidth: Math.round(41 + view.spare * 5)
        Layout.preferredHeight: 44
        styleName: "gfxButtons"
        pictureSize: 31
    }

    component Balance: BalanceBoxView {
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: Math.round(view.spare * 8)
        onClicked: view.viewModel.openCashier()
    }

    topMenu: viewModel.topMenu

    Item { Layout.fillWidth: true }
    Balance { currency: "cash"; box: view.viewModel.cashBox; Layout.preferredWidth: Math.round(134 + view.spare * 40) }
    Balance { currency: "gold"; box: view.viewModel.goldBox; Layout.preferredWidth: Math.round(112 + view.spare * 34) }
    Item { Layout.preferredWidth: Math.round(view.spare * 8) }
    TopMenuDivider {}
    PlayerBarView { player: view.viewModel.playerBar }
    TopMenuDivider {}
    MenuButton { objectName: "homeButton"; picture: "ui/icons/home.png"; onClicked: view.viewModel.openHome() }
    MenuButton {
        objectName: "playButton"
        picture: "ui/icons/tournaments.png"
        onClicked: view.viewModel.openTournaments()
    }
    MenuButton { objectName: "helpButton"; picture: "ui/icons/help.png"; onClicked: view.viewModel.openHelp() }
    TopMenuDivider {}
    MenuButton {
        objectName: "muteButton"
        Layout.rightMargin: 4
        picture: view.viewModel.soundIcon
        onClicked: view.viewModel.toggleSound()
    }
}
