import QtQuick

// The scroll bars of a Flickable, and its response to the wheel. It lies over its host, as its child.
Item {
    id: skin

    required property Flickable host
    property bool vertical: true
    property bool horizontal: false
    // The width that rows leave free for the vertical bar.
    readonly property real gutter: vertical ? 16 : 0

    function scrollBy(distance: real) {
        const end = Math.max(0, host.contentHeight - host.height)
        host.cancelFlick()
        host.contentY = host.originY + Math.max(0, Math.min(host.contentY - host.originY + distance, end))
    }

    parent: host
    anchors.fill: parent

    WheelHandler {
        enabled: skin.vertical
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => skin.scrollBy(-event.angleDelta.y * 0.7)
    }

    // A bar cannot be hidden, but its holder can.
    Item {
        anchors.fill: parent
        visible: skin.vertical

        AlwaysVisibleVScrollBar {
            objectName: "verticalScrollBar"
            anchors.right: parent.right
            height: skin.height
            size: skin.host.visibleArea.heightRatio
            position: skin.host.visibleArea.yPosition
            // Only a move of the player's is passed on. The host may set the bar again while it moves, as rows
            // it had not made yet turn out longer or shorter than it guessed; passing that back would loop.
            onPositionChanged: if (pressed && position !== skin.host.visibleArea.yPosition)
                skin.host.contentY = skin.host.originY + position * skin.host.contentHeight
        }
    }
    Item {
        anchors.fill: parent
        visible: skin.horizontal

        AlwaysVisibleHScrollBar {
            objectName: "horizontalScrollBar"
            anchors.bottom: parent.bottom
            width: skin.width - skin.gutter
            size: skin.host.visibleArea.widthRatio
            position: skin.host.visibleArea.xPosition
            onPositionChanged: if (pressed && position !== skin.host.visibleArea.xPosition)
                skin.host.contentX = skin.host.originX + position * skin.host.contentWidth
        }
    }
}
