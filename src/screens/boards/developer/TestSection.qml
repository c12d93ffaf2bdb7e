pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// A heading over some of the buttons in one column of the test screen.
Column {
    id: section

    required property SpincupTestScreen screen
    required property int column
    required property int rows
    property int firstRow: 1
    property string heading
    property string colour

    spacing: 14

    Label { height: 22; leftPadding: 4; styleName: "helvroundBoldWhite14"; text: section.heading || " " }
    Repeater {
        model: section.rows

        Button {
            required property int index
            readonly property int row: section.firstRow + index

            objectName: `testButton${section.column}_${row}`
            width: 160
            height: 30
            styleName: "shadowButton " + section.colour
            fontSize: 16
            text: section.screen.label(section.column, row)
            onClicked: section.screen.press(section.column, row)
        }
    }
}
