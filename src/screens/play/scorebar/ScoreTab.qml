import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The time left, the player's goal, and the bar that shows how near it is.
Item {
    id: tab

    required property SpincupMyStatsView viewModel

    Label { x: Theme.gap; height: countdownText.height; text: "Time left: " }
    DigitDisplay {
        id: countdownText
        objectName: "countdownText"
        anchors { right: parent.right; rightMargin: Theme.gap }
        height: 44
        text: tab.viewModel.countdownText
    }
    SpincupPlayerGoalBox {
        id: playerGoalBox
        objectName: "playerGoalBox"
        anchors { left: parent.left; right: parent.right; top: countdownText.bottom; topMargin: 4 }
        avatar: tab.viewModel.player.avatar
        goal: tab.viewModel.playerGoalBox.goal
    }
    SpincupScoreBar {
        objectName: "scoreBarBox"
        anchors { left: parent.left; right: parent.right; top: playerGoalBox.bottom; bottom: parent.bottom }
        viewModel: tab.viewModel.scoreBarBox
        avatar: tab.viewModel.player.avatar
    }
}
