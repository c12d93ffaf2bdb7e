import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The leaders' boxes on their stems.
Item {
    id: chart

    required property SpincupTopRankView viewModel

    clip: true
    onWidthChanged: viewModel.resize(width, height)
    onHeightChanged: viewModel.resize(width, height)

    Repeater {
        model: chart.viewModel.boxes

        Rectangle {
            required property SpincupRankBox modelData

            x: modelData.frame.x + (modelData.frame.width - width) / 2
            y: modelData.frame.y + modelData.frame.height + 1
            width: 2
            height: modelData.stemLength - 2
            color: modelData.isOwn ? Theme.gold : Theme.rose
            opacity: 0.5
        }
    }
    Repeater {
        model: chart.viewModel.boxes

        RankBox {}
    }
}
