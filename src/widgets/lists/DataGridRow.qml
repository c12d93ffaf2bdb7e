import QtQuick
import Spincup.Widgets

// A row of a CustomDataGrid. Its children are its cells, in the order of the columns; each is given its
// column's place and the row's height.
Item {
    id: row

    required property int index
    // Marks the player's own row.
    property bool highlighted: false
    default property alias cells: cellArea.data

    readonly property DataGridBody body: ListView.view as DataGridBody
    readonly property var edges: body ? body.edges : []

    function placeCells() {
        for (let i = 0; i < Math.min(cellArea.children.length, edges.length - 1); ++i) {
            const cell = cellArea.children[i]
            cell.x = edges[i]
            cell.width = edges[i + 1] - edges[i]
            cell.height = cellArea.height
        }
    }

    objectName: "row"
    width: body ? body.rowWidth : 0
    height: body ? body.rowHeight : 0
    onEdgesChanged: placeCells()
    Component.onCompleted: placeCells()

    Skin {
        anchors.fill: cellArea
        styleName: row.highlighted ? "ownRow" : row.index % 2 ? "alternateRow" : "row"
    }
    Item {
        id: cellArea
        width: row.width
        height: row.height - 4
        onHeightChanged: row.placeCells()
    }
}
