import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// A tournament's terms on the left, and the chart of its leaders on the right.
Item {
    id: page

    required property SpincupDetailsScreen viewModel

    RegisterPlayPanel {
        id: panel
        x: Theme.margin
        y: Theme.margin
        width: Math.max(400, Math.round(page.width * 0.36))
        height: 150
        viewModel: page.viewModel.panel
        title: page.viewModel.rows.name
    }

    Panel {
        objectName: "gradientBox"
        anchors { left: panel.left; right: panel.right; top: panel.bottom; bottom: parent.bottom }
        anchors { topMargin: Theme.gap; bottomMargin: Theme.margin }

        DetailsList {
            id: details
            objectName: "detailsList"
            anchors { fill: parent; margins: Theme.gap }
            rows: page.viewModel.rows
        }
        // Each visit starts with the time left, the buy-in and the players, whatever was read last time.
        Connections {
            target: page.viewModel
            function onShown() {
                details.cancelFlick()
                details.contentY = 0
            }
        }
    }

    Panel {
        objectName: "top10Canvas"
        anchors { fill: parent; margins: Theme.margin; leftMargin: panel.x + panel.width + Theme.gap }

        Skin {
            id: top10Header
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            height: 37
            styleName: "tourneyFakeDataGridHeader"

            Label { anchors.centerIn: parent; text: "Top Chart" }
        }
        RankChart {
            objectName: "top10"
            anchors { left: top10Header.left; right: top10Header.right; top: top10Header.bottom }
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
            viewModel: page.viewModel.top10
        }
    }
}
