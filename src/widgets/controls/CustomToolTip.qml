import QtQuick
import Spincup.Widgets

// The application's tooltip.
Skin {
    property alias text: label.text

    objectName: "toolTip"
    styleName: "toolTip"
    width: label.contentWidth + 2 * label.x
    height: label.height + 2 * label.y

    Label {
        id: label
        x: 12
        y: 8
        width: 150
        styleName: "toolTip"
        wrapMode: Text.Wrap
    }
}
