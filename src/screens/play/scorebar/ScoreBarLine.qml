import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// A line across the score bar: its name on the left, and on the right, past the marker's lane, its score.
Item {
    id: line

    required property ScoreLine modelData
    property real barX
    property real barWidth

    y: modelData.position
    visible: modelData.position > 0

    Rectangle {
        x: line.barX - 5
        width: amount.x - x - 5
        height: 2
        radius: 1
        color: Theme.mutedText
        opacity: 0.45
    }
    Label {
        x: 5
        y: -10
        width: line.barX - 15
        horizontalAlignment: Text.AlignRight
        styleName: "helvroundBoldLightRed16"
        font.pixelSize: 18
        text: line.modelData.name

        ToolTipArea { tip: line.modelData.toolTip }
    }
    Label {
        id: amount
        x: line.barX + line.barWidth + 42.5
        y: -10
        width: line.width - x - 5
        styleName: "helvroundBoldWhite16"
        font.pixelSize: 18
        text: line.modelData.score

        ToolTipArea { tip: line.modelData.toolTip }
    }
}
