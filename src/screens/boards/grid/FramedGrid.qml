import QtQuick
import Spincup.Widgets

// A grid that does not scroll, on a panel that stands out a little around it.
CustomDataGrid {
    id: grid

    // Shown while there are no rows.
    property string emptyText

    scrolls: false

    Panel {
        anchors { fill: parent; margins: -7; bottomMargin: -3 }
        z: -1
    }
    Column {
        anchors.centerIn: parent
        visible: grid.count === 0 && grid.emptyText !== ""
        spacing: Theme.gap

        SmoothImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
            opacity: 0.4
            source: "ui/icons/trophy-silver.png"
        }
        Label { objectName: "emptyText"; styleName: "helvroundBoldLightRed24"; text: grid.emptyText }
    }
}
