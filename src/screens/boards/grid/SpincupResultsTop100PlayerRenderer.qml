import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// A player's picture and name.
Item {
    id: cell

    required property RankRow entry
    property real nameOffset: 70

    Avatar {
        objectName: "playerAvatar"
        anchors.verticalCenter: parent.verticalCenter
        source: cell.entry.avatar
    }
    Label {
        objectName: "rankText"
        anchors { fill: parent; leftMargin: cell.nameOffset }
        styleName: "helvroundBoldWhite24"
        text: cell.entry.profileName
    }
}
