pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// Three tabs over one board: its prize and time left, its best players, and the player's own standing.
Item {
    id: strip

    required property SpincupMainLobbyLeaderboard viewModel

    component DividingLine: Rectangle {
        anchors { left: parent.left; right: parent.right }
        height: 1
        color: Theme.rose
        opacity: 0.35
    }

    TabBar {
        id: tabs
        objectName: "buttonContainer"
        width: strip.width
        height: 52
        labels: ["Bronze", "Silver", "Gold"]
        pictures: labels.map(metal => "ui/icons/medal-" + metal.toLowerCase() + ".png")
        selectedIndex: strip.viewModel.selectedTabId
        onActivated: index => strip.viewModel.clickHandler(index)
    }

    Panel {
        objectName: "listFrameCanvas"
        anchors { fill: parent; topMargin: tabs.height + 6 }

        Item {
            id: header
            objectName: "listHeaderCanvas"
            anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12 }
            height: 54

            SpincupLeaderboardHeaderWinRenderer {
                objectName: "headerWinText"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                winners: strip.viewModel.winners
                currency: strip.viewModel.prizeCurrency
                amountString: strip.viewModel.amountString
            }
            SpincupLeaderboardPropertyRenderer {
                objectName: "headerCountdownText"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: 200
                key: "Time left"
                value: strip.viewModel.timeLeft || undefined
            }
            DividingLine { y: header.height - 1 }
        }

        CustomDataGrid {
            objectName: "leaderBoardList"
            anchors { left: header.left; right: header.right; top: header.bottom; bottom: footer.top }
            anchors { topMargin: 6; bottomMargin: 2; rightMargin: -4 }
            headerHeight: 0
            rowHeight: 60
            columns: DataGridColumn {}
            model: strip.viewModel.rows
            delegate: LeaderboardStripRow { trophyPicture: strip.viewModel.trophyPicture }
        }

        Item {
            id: footer
            objectName: "listFooterCanvas"
            anchors { left: header.left; right: header.right; bottom: parent.bottom }
            height: 44

            DividingLine {}
            Label {
                objectName: "footerText"
                anchors { fill: parent; bottomMargin: 2 }
                styleName: "helvroundBoldWhite16"
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                text: strip.viewModel.myStatusText
            }
        }
    }
}
