pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Spincup.Screens.Play
import Spincup.Widgets

// The week's leaderboard beside the bonus and the ways into the app; in an upright window, above them, where the
// buttons stand in two columns.
Item {
    id: page

    required property SpincupMainLobbyScreen viewModel
    readonly property bool upright: page.height >= page.width
    // As tall as their pictures and lettering look best; a taller column stands in the middle of the page.
    readonly property real buttonMost: 136

    component SectionButton: Button {
        required property int section
        required property string colour

        Layout.fillWidth: true
        Layout.fillHeight: !page.upright
        Layout.maximumHeight: page.buttonMost
        Layout.preferredHeight: page.upright ? 120 : page.buttonMost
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
            right: page.upright ? parent.right : sections.left
            top: page.viewModel.testMode ? developerButtons.bottom : parent.top
            bottom: page.upright ? sections.top : parent.bottom
            margins: Theme.margin
        }
        viewModel: page.viewModel.leaderboard
    }

    GridLayout {
        id: sections
        x: page.width - width - Theme.margin
        y: page.upright ? page.height - height - Theme.margin : Math.round((page.height - height) / 2)
        width: page.upright ? page.width - 2 * Theme.margin : Math.round(348 + Math.max(0, page.width - 1024) * 0.25)
        height: page.upright ? implicitHeight : Math.min(page.height - 2 * Theme.margin, implicitHeight)
        columns: page.upright ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin

        Panel {
            objectName: "bonusPanel"
            Layout.fillWidth: true
            Layout.fillHeight: page.upright
            Layout.preferredHeight: bonusBox.height
            z: 1 // the payout's coins fly over the buttons
            // While a new player's bonus is on its way an empty card would look broken; the buttons stay put.
            opacity: bonusBox.showsBonus ? 1 : 0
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
