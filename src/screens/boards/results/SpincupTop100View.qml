import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

BoardPage {
    id: view

    required property SpincupTop100Screen viewModel

    DisplayLabel {
        objectName: "heading"
        anchors { left: parent.left; right: parent.right }
        y: 2
        height: 48
        styleName: "displayGold"
        fontSize: 32
        horizontalAlignment: Qt.AlignHCenter
        text: view.viewModel.heading
    }
    RankingGrid {
        anchors.fill: parent
        pModel: view.viewModel.pModel
        gridName: "resultList"
        gridTop: 59
        fixedHeight: 148
        scoreHeader: "Score"
    }
}
