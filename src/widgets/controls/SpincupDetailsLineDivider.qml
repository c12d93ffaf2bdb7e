import QtQuick
import Spincup.Widgets

// A line across its parent that fades out to the right, drawn a little above its own place.
Item {
    id: divider

    property color lineColor: Theme.rose
    property int lineThicknes: 2
    property real lineAlpha: 1

    width: parent ? parent.width : 0

    Skin {
        y: -8
        width: divider.width
        height: divider.lineThicknes
        overrides: ({ skin: "GradientBox", angle: 0, fillColors: String(divider.lineColor),
                      fillAlphas: [divider.lineAlpha, 0] })
    }
}
