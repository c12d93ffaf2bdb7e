import QtQuick
import Spincup.Widgets

// A row of the details list: its key, and beside it a column of whatever it holds.
Skin {
    id: row

    property alias key: keyText.text
    property alias picture: emblem.source
    default property alias values: valueColumn.data
    readonly property real keyWidth: 200
    readonly property real valueWidth: width - keyWidth - Theme.gap

    objectName: key
    anchors { left: parent?.left; right: parent?.right }
    height: Math.max(24, valueColumn.height) + 14
    styleName: Positioner.index % 2 ? "alternateRow" : "row"

    data: [
        SmoothImage {
            id: emblem
            x: Theme.gap
            y: (row.height - height) / 2
            width: hasPicture ? 32 : 0
            height: 32
        },
        Label {
            id: keyText
            x: emblem.width + Theme.margin
            width: row.keyWidth - x
            height: row.height
            color: Theme.mutedText
        },
        Column {
            id: valueColumn
            x: row.keyWidth
            y: (row.height - height) / 2
        }
    ]
}
