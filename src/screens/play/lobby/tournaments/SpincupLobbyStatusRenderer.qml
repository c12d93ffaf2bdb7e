import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// A lamp that is green while the player can play, and red for a tournament that has filled up without them.
Item {
    id: cell

    required property SpincupLobbyRow lobbyData
    readonly property bool barred: lobbyData.tourneyFull && !lobbyData.playerRegistered

    SmoothImage {
        id: lamp
        objectName: cell.barred ? "red" : "green"
        anchors { centerIn: parent; verticalCenterOffset: -10 }
        width: 36
        height: 36
        source: cell.barred ? "ui/lobby/lamp-red.png" : "ui/lobby/lamp-green.png"
    }
    Label {
        objectName: "statusText"
        anchors { top: lamp.bottom; horizontalCenter: lamp.horizontalCenter }
        styleName: cell.lobbyData.playerRegistered ? "helvroundBoldYellow16" : "helvroundBoldLightRed16"
        text: cell.lobbyData.playerRegistered ? "Joined" : cell.barred ? "Full" : "Open"
    }
}
