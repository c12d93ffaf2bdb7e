import QtQuick
import Spincup.Widgets

// A popup's large picture, in a burst of light.
Item {
    id: symbol

    property alias source: picture.source
    property real size: 200

    width: size
    height: size
    visible: picture.hasPicture

    SmoothImage {
        anchors { fill: parent; margins: -symbol.size / 5 }
        source: "ui/popups/glory.png"
    }
    SmoothImage {
        id: picture
        objectName: "categorySymbolImg"
        anchors.fill: parent
    }
}
