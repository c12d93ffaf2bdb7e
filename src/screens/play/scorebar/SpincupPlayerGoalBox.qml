import QtQuick
import Spincup.Widgets

// The player's picture, and beside it the goal on two lines.
Skin {
    property alias avatar: picture.source
    property alias goal: label.text

    height: picture.height + 2 * picture.y
    styleName: "goalBox"

    Avatar { id: picture; x: 4; y: 4; width: 55; height: 55 }
    Label { id: label; anchors { fill: parent; leftMargin: picture.width + 20 } }
}
