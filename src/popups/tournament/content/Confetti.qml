pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Widgets

// One burst of paper from the lower corners, which is over after three seconds.
Item {
    id: confetti

    property alias running: timer.running

    readonly property real time: timer.ticks / timer.limit
    readonly property var colors: [Theme.gold, "#ff5f8f", "#45b2f5", Theme.green, "#b57bff", "#ff9a2e"]

    // The same scattered fraction for the same two numbers.
    function scatter(piece: int, trait: int): real {
        const wave = Math.sin(piece * 127.1 + trait * 311.7) * 43758.5453
        return wave - Math.floor(wave)
    }

    visible: running && time > 0 && time < 1
    opacity: Math.min(0.85, 4 * (1 - time))

    SchedulerTimer { id: timer; interval: 33; limit: 90 }

    Repeater {
        model: confetti.running ? 56 : 0

        Rectangle {
            required property int index

            readonly property real flight: 1 - Math.exp(-9 * confetti.time)
            readonly property real reach: confetti.scatter(index, 1) * 0.62 * confetti.width * flight
            readonly property real rise: (0.4 + 0.7 * confetti.scatter(index, 2)) * confetti.height * flight
            readonly property real flutter: confetti.time * (14 + 18 * confetti.scatter(index, 3)) + index

            x: (index % 2 ? reach : confetti.width - reach) + 12 * Math.sin(flutter / 2)
            y: confetti.height - rise + 300 * confetti.time * confetti.time
            width: 9 + index % 3 * 3
            height: 2 + 12 * Math.abs(Math.cos(flutter))
            rotation: flutter * 20
            antialiasing: true
            color: confetti.colors[index % confetti.colors.length]
        }
    }
}
