import QtQuick

// A page whose content keeps a margin, and a width that the eye can follow along a row.
Item {
    id: page

    default property alias content: column.data

    Item {
        id: column

        anchors.centerIn: parent
        width: Math.min(page.width - 38, 1200)
        height: page.height
    }
}
