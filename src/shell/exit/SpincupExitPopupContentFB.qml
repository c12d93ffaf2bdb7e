pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Widgets

Item {
    SmoothImage {
        id: door
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: 180
        source: "ui/leave.png"
    }
    Column {
        id: rows
        anchors { left: door.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }

        Repeater {
            model: ["", "You are about to exit the game.", "Click OK to exit or Cancel to stay.", ""]

            Label {
                required property string modelData

                anchors { left: rows.left; right: rows.right }
                height: 40
                styleName: "popupBodyTextFB"
                text: modelData
            }
        }
    }
}
