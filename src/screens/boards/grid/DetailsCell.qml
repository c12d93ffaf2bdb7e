import QtQuick
import Spincup.Widgets

// The button that opens a row's ranking.
Item {
    id: cell

    signal clicked

    Button {
        objectName: "detailsButton"
        anchors { right: parent.right; rightMargin: 3; verticalCenter: parent.verticalCenter }
        width: 140
        text: "Details"
        onClicked: cell.clicked()
    }
}
