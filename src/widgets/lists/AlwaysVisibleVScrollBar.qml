import QtQuick
import Spincup.Widgets

// A bare thumb, as wide as its style says and a little below its place.
AlwaysVisibleScrollBar {
    id: bar

    orientation: Qt.Vertical
    implicitWidth: thumb.width
    bottomPadding: 2 * thumb.y

    contentItem: Item {
        Skin {
            id: thumb
            objectName: "thumb"
            y: 3
            width: bar.styles.thumbWidth ?? 10
            height: parent.height
            styleName: bar.styleName
            stateName: bar.thumbState
        }
    }
}
