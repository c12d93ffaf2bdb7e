import QtQuick
import Spincup.Widgets

// Segment digits over their unlit segments, without which a 1 would read as a gap.
Label {
    id: display

    styleName: "dsDigiWhite36"

    Label {
        anchors.fill: parent
        opacity: 0.08
        styleName: display.styleName
        text: display.text.replace(/\d/g, "8")
    }
}
