import QtQuick
import Spincup.Widgets

// A rank, in the colour of its medal if it has one.
DisplayLabel {
    required property int rank

    objectName: "rank"
    styleName: ["displayGold", "displaySilver", "displayBronze"][rank - 1] ?? "displayWhite"
    fontSize: rank <= 3 ? 36 : 28
    horizontalAlignment: Qt.AlignRight
    text: rank
}
