import QtQuick
import Spincup.Widgets

// The medal of the first three ranks.
Item {
    id: cell

    required property int rank
    readonly property string metal: ["gold", "silver", "bronze"][rank - 1] ?? ""

    SmoothImage {
        anchors.centerIn: parent
        width: 46
        height: 46
        source: cell.metal ? `ui/icons/medal-${cell.metal}.png` : undefined
    }
}
