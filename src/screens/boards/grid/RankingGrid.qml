pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// The players of a tournament or of a leaderboard, by rank.
PagedGrid {
    id: ranking

    property alias scoreHeader: scoreColumn.headerText
    // Stands after every score.
    property var scorePicture
    property bool showsStars: false

    emptyText: "No ranking to show"
    columns: [
        DataGridColumn {
            objectName: "rankColumn"
            headerText: "Rank"
            width: 66
            headerAlignment: Qt.AlignRight
        },
        DataGridColumn { width: 80 },
        DataGridColumn { objectName: "playerColumn"; headerText: "Player" },
        DataGridColumn { id: scoreColumn; width: 220; headerAlignment: Qt.AlignRight },
        DataGridColumn { width: ranking.scorePicture ? 64 : 16 }
    ]
    delegate: DataGridRow {
        id: row

        required property RankRow modelData

        highlighted: modelData.isOwn

        SpincupNumberRenderer { rank: row.modelData.rank }
        MedalCell { rank: row.modelData.rank }
        SpincupLeaderboardPlayerRenderer { entry: row.modelData; showsStars: ranking.showsStars }
        Label {
            objectName: "score"
            styleName: "helvroundBoldYellow24"
            horizontalAlignment: Text.AlignRight
            text: row.modelData.score
        }
        Item {
            SmoothImage { anchors.centerIn: parent; width: 42; height: 42; source: ranking.scorePicture }
        }
    }
}
