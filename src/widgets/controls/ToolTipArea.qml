pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Widgets

// Gives its parent a tooltip, which comes up when the pointer has rested there. An empty text means none.
Item {
    id: area

    // Not called `text`, which is for what an item shows itself.
    property string tip
    // Where the pointer is, for an area whose tip depends on it.
    readonly property point hoverPosition: hover.point.position

    anchors.fill: parent
    visible: tip !== ""

    HoverHandler { id: hover }
    SchedulerTimer { id: rest; running: hover.hovered && area.visible; interval: 500; limit: 1 }

    Repeater {
        model: rest.ticks

        Item {
            CustomToolTip {
                readonly property rect host: area.mapToItem(null, 0, 0, area.width, area.height)
                readonly property real gap: 6 * scale
                readonly property bool fitsBelow: host.bottom + 2 * gap + height * scale <= area.Window.height

                parent: area.Window.contentItem
                x: Math.max(gap, Math.min(host.x + (host.width - width * scale) / 2,
                                          area.Window.width - width * scale - gap))
                y: fitsBelow ? host.bottom + gap : host.top - gap - height * scale
                z: 1000
                scale: host.width / area.width
                transformOrigin: Item.TopLeft
                text: area.tip
            }
        }
    }
}
