import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// A framed grid of as many rows as fit, over the two arrows that turn its pages.
Item {
    id: view

    required property PagedGridPM pModel
    // The part of the height that is not for rows.
    required property real fixedHeight
    property real gridTop: 0
    property alias gridName: grid.objectName
    property alias columns: grid.columns
    property alias delegate: grid.delegate
    property alias rowHeight: grid.rowHeight
    property alias emptyText: grid.emptyText
    property alias statusText: status.text

    readonly property int itemsPerPage: Math.max(0, Math.trunc((height - fixedHeight) / rowHeight))

    onItemsPerPageChanged: pModel.setItemsPerPage(itemsPerPage)
    Component.onCompleted: pModel.setItemsPerPage(itemsPerPage)

    FramedGrid {
        id: grid

        y: view.gridTop
        width: view.width
        model: view.pModel.rows
        rowCount: view.itemsPerPage
    }
    Item {
        y: Math.max(grid.y + grid.height + 7, view.height - height - 10)
        width: view.width
        height: 40

        Button {
            objectName: "buttonLeft"
            height: 40
            styleName: "navigationButton pageLeft"
            enabled: view.pModel.scrollLeftEnabled
            onClicked: view.pModel.scrollHandler(PagedGridPM.PAGE_LEFT)
        }
        Label {
            id: status

            objectName: "statusText"
            anchors { fill: parent; leftMargin: 104; rightMargin: 104 }
            styleName: "helvroundBoldWhite18"
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "buttonRight"
            anchors.right: parent.right
            height: 40
            styleName: "navigationButton pageRight"
            enabled: view.pModel.scrollRightEnabled
            onClicked: view.pModel.scrollHandler(PagedGridPM.PAGE_RIGHT)
        }
    }
}
