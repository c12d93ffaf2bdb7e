import QtQuick
import Spincup.Widgets

// One row of a popup: words, a small picture and gold lettering. Lettering that stands alone is larger.
Row {
    id: row

    required property var line
    property real maximumTextWidth: 620

    readonly property int accentSize: line.text ? 38 : 54

    height: line.accent ? accentSize + 14 : 44
    spacing: 6

    Label {
        width: Math.min(implicitWidth, row.maximumTextWidth)
        height: row.height
        visible: text !== ""
        styleName: "popupBodyTextFB"
        font.pixelSize: 28
        text: row.line.text
    }
    SmoothImage {
        objectName: "lineIcon"
        width: row.height
        height: row.height
        visible: hasPicture
        source: row.line.icon
    }
    DisplayLabel {
        height: row.height
        visible: text !== ""
        styleName: "displayGold"
        fontSize: row.accentSize
        text: row.line.accent
    }
}
