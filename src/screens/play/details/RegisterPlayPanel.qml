import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The machine's icon beside the button that leads into the tournament.
Panel {
    id: panel

    required property SpincupRegisterPlayPanel viewModel
    property alias title: titleText.text

    styleName: "card"

    SmoothImage {
        id: tourneyIcon
        x: Theme.margin
        y: Theme.margin
        width: height
        height: panel.height - 2 * y
        source: panel.viewModel.iconUrl
    }
    DisplayLabel {
        id: titleText
        anchors { left: regButton.left; right: regButton.right; top: tourneyIcon.top }
        height: 36
        horizontalAlignment: Qt.AlignHCenter
        styleName: "displayGold"
    }
    Button {
        id: regButton
        objectName: "regButton"
        anchors { left: tourneyIcon.right; right: parent.right; margins: Theme.margin }
        anchors { top: titleText.bottom; topMargin: 4 }
        height: note.visible ? 66 : 80
        styleName: "shadowButton large"
        text: panel.viewModel.regButtonLabel
        enabled: panel.viewModel.regButtonActive
        onClicked: panel.viewModel.clickHandler()
    }
    Label {
        id: note
        anchors { horizontalCenter: regButton.horizontalCenter; top: regButton.bottom; topMargin: 4 }
        visible: text !== ""
        styleName: "helvroundBoldLightRed16"
        text: {
            switch (panel.viewModel.regButtonState) {
            case SpincupRegisterPlayPanel.BUTTON_STATE_PLAY: return "(You're registered)"
            case SpincupRegisterPlayPanel.BUTTON_STATE_FULL: return "(Tourney is full)"
            default: return ""
            }
        }
    }
}
