pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Widgets

// A header over rows, which are DataGridRows. It marks no selection and ignores the keyboard.
Item {
    id: grid

    property string styleName: "tourneyDataGrid"
    property list<DataGridColumn> columns
    property alias model: list.model
    property alias delegate: list.delegate
    property alias scrolls: list.scrolls
    readonly property alias count: list.count
    // 0 hides the header.
    property real headerHeight: 48
    property real rowHeight: 70
    // The rows of one page, for a grid that does not scroll; -1 fills the height.
    property int rowCount: -1
    // The row to show at the top, as far as the list's end allows.
    property int firstRow: 0

    readonly property real cellMargin: 12
    // Where each column begins, and where the last one ends.
    readonly property var edges: {
        const widths = Array.from(columns, column => column.width)
        const spare = list.rowWidth - 2 * cellMargin - widths.reduce((sum, width) => sum + width, 0)
        const share = spare / widths.filter(width => width === 0).length
        return widths.reduce((all, width) => all.concat(all[all.length - 1] + (width || share)), [cellMargin])
    }

    function scrollToIndex(index: int) {
        list.positionViewAtIndex(Math.min(index, count - 1), ListView.Beginning)
    }

    function turnToPage() {
        if (!scrolls)
            scrollToIndex(firstRow)
    }

    implicitHeight: headerHeight + Math.max(rowCount, 0) * rowHeight
    onFirstRowChanged: scrollToIndex(firstRow)

    Skin {
        objectName: "header"
        width: list.rowWidth
        height: grid.headerHeight - 4
        visible: grid.headerHeight > 0
        styleName: grid.styleName

        Repeater {
            model: grid.columns.length

            Item {
                id: cell

                required property int index
                readonly property DataGridColumn column: grid.columns[index]

                x: grid.edges[index]
                width: grid.edges[index + 1] - x - separator.width
                height: grid.headerHeight - 4

                SpincupHeaderRenderer {
                    anchors.fill: parent
                    visible: cell.column.headerAlignment !== Qt.AlignRight
                    horizontalAlignment: cell.column.headerAlignment
                    column: cell.column
                    styleName: grid.styleName
                }
                SpincupHeaderRightRenderer {
                    anchors.fill: parent
                    visible: cell.column.headerAlignment === Qt.AlignRight
                    column: cell.column
                    styleName: grid.styleName
                }
                Skin { id: separator; anchors.left: parent.right; styleName: "gridSeparator" }
            }
        }
    }

    DataGridBody {
        id: list
        objectName: "rows"
        y: grid.headerHeight
        width: grid.width
        height: grid.rowCount < 0 ? grid.height - y : grid.rowCount * grid.rowHeight
        edges: grid.edges
        rowHeight: grid.rowHeight
        onCountChanged: grid.turnToPage()
        onHeightChanged: grid.turnToPage()
    }
}
