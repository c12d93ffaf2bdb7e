pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

Item {
    id: view

    required property SpincupLeaderboardLobbyScreen viewModel

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 3 }
        spacing: 16

        FramedGrid {
            objectName: "leaderboardList"
            x: 7
            width: 986
            rowHeight: 120
            rowCount: 3
            model: view.viewModel.pModel.rows
            columns: [
                DataGridColumn { objectName: "nameColumn"; headerText: "Leaderboard" },
                DataGridColumn { objectName: "endColumn"; headerText: "Ends"; width: 230 },
                DataGridColumn { objectName: "prizesColumn"; headerText: "Prize"; width: 220 },
                DataGridColumn { objectName: "detailsColumn"; width: 156 }
            ]
            delegate: DataGridRow {
                id: row

                required property LeaderboardRow modelData

                SpincupLeaderboardNameRenderer { kind: row.modelData.kind }
                Label { leftPadding: 5; styleName: "helvroundBoldWhite24"; text: row.modelData.end }
                Amount {
                    objectName: "prizeAmountText"
                    styleName: "helvroundBoldYellow24"
                    iconSize: 46
                    currency: row.modelData.prizeCurrency
                    text: row.modelData.prizeAmountText
                }
                DetailsCell { onClicked: row.modelData.clickHandler() }
            }
        }
        SmoothImage {
            objectName: "leaderBoardBanner"
            width: 1000
            height: 200
            source: "./download/korvane/tourney/banners/bnr_leaderboard.png"
        }
    }
}
