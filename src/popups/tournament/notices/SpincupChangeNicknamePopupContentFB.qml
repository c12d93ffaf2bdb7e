import QtQuick
import Spincup.Popups.Tournament
import Spincup.Widgets

Item {
    id: content

    required property SpincupChangeNicknamePopupFB viewModel

    Label {
        x: 30
        y: 50
        width: 580
        height: 40
        styleName: "popupBodyTextFB"
        text: "Currently : " + content.viewModel.storedName
    }
    Label {
        x: 30
        y: 140
        width: 200
        height: 60
        styleName: "popupBodyTextFB"
        text: "New name: "
    }
    TextField {
        objectName: "playerNameInput"
        x: 190
        y: 140
        width: 420
        focus: true
        maximumLength: 16
        styleName: "popupInputText"
        color: "#ff0000"
        text: content.viewModel.storedName
        onTextChanged: content.viewModel.enterName(text)
    }
    Label {
        x: 30
        y: 204
        width: 580
        height: 40
        styleName: "helvroundBoldLightRed24"
        horizontalAlignment: Text.AlignHCenter
        text: "                         (tap name to change)"
    }
}
