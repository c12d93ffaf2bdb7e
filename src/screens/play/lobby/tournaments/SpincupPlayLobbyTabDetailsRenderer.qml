import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// A tournament's icon, name and description.
Item {
    id: cell

    required property SpincupLobbyRow lobbyData

    SmoothImage {
        id: thumb
        objectName: "thumbImg"
        x: -6
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        source: cell.lobbyData.icon
    }
    SmoothImage {
        anchors.fill: thumb
        visible: !thumb.hasPicture
        source: "ui/lobby/tournaments.png"
    }
    Column {
        id: texts
        anchors { left: thumb.right; right: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }

        DisplayLabel {
            objectName: "tNameText"
            width: texts.width
            height: 36
            styleName: "displayWhite"
            overflow: DisplayLabel.Elide
            text: cell.lobbyData.name
        }
        Label {
            objectName: "tDescText"
            width: texts.width
            height: 26
            styleName: "helvroundBoldLightRed20"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            text: cell.lobbyData.desc
        }
    }
}
