import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

BoardPage {
    id: view

    required property SpincupLeaderboardRankScreen viewModel
    readonly property SpincupLeaderboardRankScreenPM pModel: viewModel.pModel

    TabBar {
        objectName: "tn"
        anchors { left: parent.left; right: parent.right; margins: -7 }
        y: 4
        labels: view.pModel.labels
        selectedIndex: view.pModel.selectedTabId
        onActivated: index => view.pModel.selectTab(index)
    }
    RankingGrid {
        objectName: "rankTab"
        anchors { fill: parent; topMargin: 73; bottomMargin: 7 }
        pModel: view.pModel
        gridName: "leaderBoardList"
        fixedHeight: 90
        showsStars: true
        scoreHeader: "Trophies"
        scorePicture: view.pModel.metal ? `ui/icons/trophy-${view.pModel.metal}.png` : undefined
        statusText: view.pModel.myStatusText
    }
}
