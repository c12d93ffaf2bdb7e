// The list within a CustomDataGrid, from which its rows take their measures.
ScrollList {
    property var edges: []
    property real rowHeight
}
