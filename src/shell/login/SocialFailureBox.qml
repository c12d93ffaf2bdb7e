import QtQuick
import Spincup.Widgets

// In test mode, what a failed social login has answered. A double click removes it.
Panel {
    id: box

    property alias report: label.text

    signal dismissed

    objectName: "socialFailureBox"
    z: 2
    width: 500
    height: 500
    styleName: "toolTip"

    Label {
        id: label
        anchors { fill: parent; margins: Theme.margin }
        styleName: "helvroundBoldBlack18"
        wrapMode: Text.Wrap
    }
    MouseArea { anchors.fill: parent; onDoubleClicked: box.dismissed() }
}
