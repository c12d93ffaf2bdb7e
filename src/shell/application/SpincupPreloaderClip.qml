import QtQuick
import Spincup.Shell
import Spincup.Widgets

Item {
    id: clip

    required property SpincupPreloaderView viewModel

    objectName: "preloader"
    width: 343
    height: 432

    SmoothImage {
        width: parent.width
        height: 316
        source: "ui/logo-small.png"
    }
    Panel {
        id: bar
        y: 326
        width: parent.width
        height: 32
        styleName: "tourneyAchievementBonusBarBG"

        Panel {
            x: 4
            y: 4
            width: Math.max(height, (bar.width - 8) * clip.viewModel.currentFrame / 100)
            height: bar.height - 8
            styleName: "tourneyAchievementBonusBarGold"
        }
        DisplayLabel {
            objectName: "barText"
            anchors.centerIn: parent
            styleName: "displayWhite"
            fontSize: 20
            text: "Loading"
        }
    }
    SmoothImage {
        objectName: "kvnbutton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 187
        height: 51
        source: "ui/harrowfin.png"

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: clip.viewModel.openPortal()
        }
    }
}
