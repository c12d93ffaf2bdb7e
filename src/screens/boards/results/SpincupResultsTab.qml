pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

BoardPage {
    id: view

    required property SpincupResultsScreen viewModel

    PagedGrid {
        anchors { fill: parent; topMargin: 24 }
        pModel: view.viewModel.pModel
        gridName: "resultList"
        fixedHeight: 98
        rowHeight: 85
        emptyText: "The tournaments that you play will be listed here"
        columns: [
            DataGridColumn { objectName: "nameColumn"; headerText: "Tournament" },
            DataGridColumn { objectName: "prizesColumn"; headerText: "Prizes"; width: 330 },
            DataGridColumn { objectName: "endColumn"; headerText: "Time"; headerAlignment: Qt.AlignHCenter },
            DataGridColumn { objectName: "detailsColumn"; width: 156 }
        ]
        delegate: DataGridRow {
            id: row

            required property ResultRow modelData

            Item {
                // A long name is cut, short of the column's edge so that it does not run into the prizes.
                Label {
                    objectName: "tNameText"
                    width: parent.width - 12
                    height: parent.height
                    leftPadding: 5
                    elide: Text.ElideNone
                    clip: true
                    styleName: "helvroundBoldWhite24"
                    text: row.modelData.name
                }
            }
            SpincupResultsPrizesRenderer { result: row.modelData }
            Label {
                styleName: "helvroundBoldWhite24"
                horizontalAlignment: Text.AlignHCenter
                text: row.modelData.timeSpan
            }
            DetailsCell { onClicked: row.modelData.clickHandler() }
        }
    }
}
