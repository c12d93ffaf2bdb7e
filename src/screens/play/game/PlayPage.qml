import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The standings on the left; on the right the power-ups above the machine, which keeps its proportions.
Item {
    id: page

    required property SpincupPlay2Screen viewModel
    readonly property real gap: 6

    Item {
        id: standings
        x: Math.round((page.width - width - page.gap - machineArea.width) / 2)
        y: page.gap
        width: Math.min(460, page.width - machineArea.width - 3 * page.gap)
        height: page.height - 2 * page.gap

        ButtonBar {
            id: tn
            width: standings.width
            labels: ["Score", "Top List"]
            selectedIndex: page.viewModel.selectedTab
            onActivated: index => page.viewModel.tabClick(index)
        }
        Panel {
            anchors { fill: parent; topMargin: tn.height + page.gap; bottomMargin: winbox.height + page.gap }

            ScoreTab {
                objectName: "myStats"
                anchors { fill: parent; margins: Theme.gap }
                visible: tn.selectedIndex === 0
                viewModel: page.viewModel.myStats
            }
            CustomDataGrid {
                objectName: "Top100List"
                anchors { fill: parent; margins: Theme.gap }
                visible: tn.selectedIndex === 1
                headerHeight: 0
                rowHeight: 64
                columns: DataGridColumn {}
                model: page.viewModel.top100List
                delegate: TopListRow {}
            }
        }
        Panel {
            id: winbox
            anchors.bottom: parent.bottom
            width: standings.width
            height: 50

            Label { x: 16; height: winbox.height; styleName: "helvroundBoldWhite24"; text: "Total win: " }
            DigitDisplay {
                objectName: "totalWin"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: page.viewModel.totalWin
            }
        }
    }

    PowerUpStrip {
        id: strip
        anchors { left: standings.right; leftMargin: page.gap; top: standings.top }
        width: machineArea.width
        model: page.viewModel.powerUpList
    }
    MachineArea {
        id: machineArea
        objectName: "machine"
        anchors { left: strip.left; top: strip.bottom; topMargin: page.gap }
        width: Math.min(Math.round(height * viewModel.aspectRatio), page.width - 360 - 3 * page.gap)
        height: Math.min(standings.height - strip.height - page.gap, (page.width - 360) / viewModel.aspectRatio)
        viewModel: page.viewModel.machine
    }
}
