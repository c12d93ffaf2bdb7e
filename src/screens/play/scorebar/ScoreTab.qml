import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The time left, the player's goal, and the bar that shows how near it is. Where there is room for two columns,
// the time and the goal stand on the left and the bar beside them, with the room for its labels that it has alone.
Item {
    id: tab

    required property SpincupMyStatsView viewModel
    readonly property real barColumn: 440
    readonly property bool wide: width >= barColumn + 300
    readonly property real columnWidth: wide ? width - barColumn : width

    Label { x: Theme.gap; height: countdownText.height; text: "Time left: " }
    DigitDisplay {
        id: countdownText
        objectName: "countdownText"
        x: tab.columnWidth - width - Theme.gap
        height: 44
        text: tab.viewModel.countdownText
    }
    SpincupPlayerGoalBox {
        id: playerGoalBox
        objectName: "playerGoalBox"
        anchors { top: countdownText.bottom; topMargin: 4 }
        width: tab.columnWidth
        avatar: tab.viewModel.player.avatar
        goal: tab.viewModel.playerGoalBox.goal
    }
    SpincupScoreBar {
        objectName: "scoreBarBox"
        x: tab.wide ? tab.columnWidth : 0
        y: tab.wide ? 0 : playerGoalBox.y + playerGoalBox.height
        width: tab.width - x
        height: tab.height - y
        viewModel: tab.viewModel.scoreBarBox
        avatar: tab.viewModel.player.avatar
    }
}
