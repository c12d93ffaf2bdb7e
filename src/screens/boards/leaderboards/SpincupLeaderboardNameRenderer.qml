import QtQuick
import Spincup.Widgets

// A leaderboard's kind, after the trophy that it counts.
Item {
    id: cell

    required property string kind

    SmoothImage {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
        source: cell.kind ? `ui/icons/trophy-${cell.kind.toLowerCase()}.png` : undefined
    }
    DisplayLabel {
        objectName: "lbText"
        anchors { fill: parent; leftMargin: 116 }
        styleName: "display" + (cell.kind || "White")
        fontSize: 44
        text: cell.kind
    }
}
