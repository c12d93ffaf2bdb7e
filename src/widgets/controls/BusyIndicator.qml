import QtQuick
import Spincup.Widgets

// A ring of beads that turns for as long as it is visible.
SmoothImage {
    id: indicator

    width: 64
    height: 64
    source: "ui/icons/busy.png"
    rotation: timer.ticks % 12 * 30

    SchedulerTimer { id: timer; running: indicator.visible; interval: 80 }
}
