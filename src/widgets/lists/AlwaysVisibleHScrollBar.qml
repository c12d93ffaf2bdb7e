import QtQuick
import Spincup.Widgets

// A thumb on a track between two arrows.
AlwaysVisibleScrollBar {
    id: bar

    orientation: Qt.Horizontal
    implicitHeight: 10
    horizontalPadding: leftArrow.width

    background: Skin {
        styleName: "scrollTrack"

        Skin { id: leftArrow; styleName: "scrollArrow" }
        Skin { anchors.right: parent.right; styleName: "scrollArrow" }
    }
    contentItem: Skin {
        styleName: bar.styleName
        stateName: bar.thumbState
    }
}
