pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The power-ups side by side, each as its picture over its name.
Panel {
    id: strip

    property alias model: items.model
    readonly property real pitch: (width - 2 * Theme.gap) / Math.max(1, items.count)

    objectName: "hlPowerUp"
    height: 74

    Repeater {
        id: items

        SpincupPowerUp2Renderer {
            id: item

            required property int index
            required property var modelData

            objectName: textName
            x: Theme.gap + index * strip.pitch + (strip.pitch - width) / 2
            y: 5
            width: 70
            height: strip.height - y
            entry: modelData

            SmoothImage {
                id: image
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 50
                scale: touch.containsMouse && !touch.pressed ? 1.08 : 1
                source: item.imageSource
            }
            SmoothImage {
                anchors { right: image.right; bottom: image.bottom; rightMargin: -6; bottomMargin: -1 }
                width: 26
                height: 26
                visible: item.isOwned
                source: "ui/powerups/owned.png"
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: image.bottom }
                styleName: "helvroundBoldWhite12"
                text: item.textName
            }
            MouseArea {
                id: touch
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onPressed: item.onMouseDown()
            }
        }
    }
}
