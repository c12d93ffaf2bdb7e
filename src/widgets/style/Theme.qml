pragma Singleton
import QtQuick

// The palette and the measures that views use where no named style applies.
QtObject {
    readonly property color text: "#ffffff"
    readonly property color mutedText: "#f3c2c2"
    readonly property color gold: "#ffd54f"
    readonly property color silver: "#d9dde3"
    readonly property color bronze: "#e8955a"
    readonly property color green: "#6fd648"
    readonly property color red: "#e5352b"
    readonly property color rose: "#cb7b7b"
    readonly property color wine: "#4a0f17"
    readonly property color night: "#1c0508"
    readonly property color row: "#1affffff"
    readonly property color alternateRow: "#0dffffff"
    readonly property color ownRow: "#47ffc233"

    readonly property string displayFont: "Lilita One"
    readonly property string bodyFont: "Fredoka"
    readonly property string digitFont: "DSEG7 Classic"

    readonly property int margin: 12
    readonly property int gap: 8
    readonly property int radius: 12
}
