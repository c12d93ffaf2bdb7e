pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The bar with its prize zones, the labelled lines across it, and the player's marker.
Item {
    id: root

    required property SpincupScoreBarView viewModel
    property alias avatar: marker.source

    // The bar from its top down to `line`, in one colour. It is cut, not resized, which would paint it anew.
    component Zone: Item {
        id: zone

        required property ScoreLine line
        property alias styleName: fill.styleName

        x: inner.x
        y: inner.y
        width: inner.width
        height: line.position - bar.y - y
        visible: line.position > 0
        clip: true

        Skin { id: fill; width: inner.width; height: inner.height }
    }

    onHeightChanged: viewModel.updateHeight(height)

    Skin {
        id: bar
        x: Math.floor((root.width - 60 - width) / 2)
        y: 30
        width: 30
        height: root.height - y - 25
        styleName: "barBorderColors"

        Skin {
            id: inner
            anchors { fill: parent; margins: 2 }
            styleName: root.viewModel.prizeLine.position > 0 ? "barBackGroundColorsBottom" : "barBackGroundColorsTPrize"
        }
        Zone { line: root.viewModel.secondCutLine; styleName: "barBackGroundColorsCut2" }
        Zone { line: root.viewModel.firstCutLine; styleName: "barBackGroundColorsCut1" }
        // On the way to the prize, the stretch that is behind the player lights up.
        Item {
            anchors { fill: inner; topMargin: root.viewModel.playerPosition - bar.y - inner.y }
            visible: root.viewModel.prizeLine.position > 0
            clip: true

            Skin { anchors.bottom: parent.bottom; width: inner.width; height: inner.height; styleName: "barProgress" }
        }
        Skin { anchors { fill: inner; margins: 3; rightMargin: 13 } styleName: "barGloss" }
    }

    Repeater {
        model: [root.viewModel.leaderLine, root.viewModel.firstCutLine, root.viewModel.secondCutLine,
                root.viewModel.prizeLine]

        ScoreBarLine { width: root.width; barX: bar.x; barWidth: bar.width }
    }

    SpincupPrizesVBox {
        objectName: "prizeBoxCutoff"
        x: bar.x - width - 10
        y: root.viewModel.prizeLine.position + 20
        visible: root.viewModel.prizeLine.position > 0
        prizeCash: root.viewModel.prizeCash
        prizeGold: root.viewModel.prizeGold
    }

    Rectangle {
        objectName: "linePlayer"
        x: bar.x
        y: root.viewModel.playerPosition
        width: bar.width
        height: 2
        visible: y > 0

        Avatar { id: marker; x: bar.width - width / 4; y: -height / 2; width: 50; height: 50 }
    }
}
