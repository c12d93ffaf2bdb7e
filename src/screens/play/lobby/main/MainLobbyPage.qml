pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Spincup.Screens.Play
import Spincup.Widgets

Item {
    id: page

    required property SpincupMainLobbyScreen viewModel

    component SectionButton: Button {
        required property int section
        required property string colour

        Layout.fillWidth: true
        Layout.fillHeight: true
        styleName: "shadowButton large " + colour
        picture: "ui/lobby/" + text.toLowerCase() + (hovered || down ? "-lit.png" : ".png")
        pictureSize: 100
        fontSize: 33
        alignment: Qt.AlignLeft
        horizontalPadding: 10 + (width - 348) / 3
        spacing: 4
        onClicked: page.viewModel.clickHandler(section)
    }

    component DeveloperButton: Button {
        styleName: "shadowButton grey"
        height: 40
        fontSize: 20
    }

    Row {
        id: developerButtons
        x: Theme.margin
        y: Theme.margin
        spacing: Theme.gap
        visible: page.viewModel.testMode

        DeveloperButton {
            objectName: "testButton"
            text: "Test Screen"
            onClicked: page.viewModel.clickHandler(SpincupMainLobbyScreen.Test)
        }
        DeveloperButton { objectName: "minusButton"; text: "-"; onClicked: page.viewModel.scaleHandler(-0.1) }
        DeveloperButton { objectName: "plusButton"; text: "+"; onClicked: page.viewModel.scaleHandler(0.1) }
    }

    LeaderboardStrip {
        objectName: "leaderboard"
        anchors {
            left: parent.left
            right: sections.left
            top: page.viewModel.testMode ? developerButtons.bottom : parent.top
            bottom: parent.bottom
            margins: Theme.margin
        }
        viewModel: page.viewModel.leaderboard
    }

    ColumnLayout {
        id: sections
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.margin }
        width: Math.round(348 + Math.max(0, page.width - 1024) * 0.25)
        spacing: Theme.margin

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: bonusBox.height
            z: 1 // the payout's coins fly over the buttons
            styleName: "card purple"

            SpincupBonusBox {
                id: bonusBox
                objectName: "bonusBox"
                anchors.centerIn: parent
                width: 348
                height: 116
                lobby: page.viewModel
            }
        }
        SectionButton {
            objectName: "playTourneyButton"
            text: "Tournaments"
            colour: "red"
            section: SpincupMainLobbyScreen.Tournaments
        }
        SectionButton {
            objectName: "resultsAndWinningsButton"
            text: "Results"
            colour: "green"
            section: SpincupMainLobbyScreen.Results
        }
        SectionButton {
            objectName: "leaderBoardButton"
            text: "Leaderboards"
            colour: "blue"
            section: SpincupMainLobbyScreen.Leaderboards
        }
        SectionButton {
            objectName: "achievementsButton"
            text: "Achievements"
            colour: "orange"
            section: SpincupMainLobbyScreen.Achievements
        }
        Button {
            objectName: "hfButton"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 176
            Layout.preferredHeight: 48
            styleName: "invisibleButton"
            onClicked: page.viewModel.clickHandler(SpincupMainLobbyScreen.Harrowfin)

            SmoothImage { anchors.fill: parent; source: "ui/harrowfin.png" }
        }
    }
}
