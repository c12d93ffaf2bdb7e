import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The standings on the left; on the right the power-ups above the machine, which keeps its proportions, and the
// three in the middle of the page. Where that leaves the machine smaller than it would be above the standings,
// it stands there, as wide as the window lets it be.
Item {
    id: page

    required property SpincupPlay2Screen viewModel
    readonly property real gap: 6
    readonly property real aspectRatio: viewModel.machine.aspectRatio
    // Beside the machine the standings keep room for the names of the score bar's lines, such as "Tourney Prize";
    // below it, for the tabs, a score bar with its lines, and the total win.
    readonly property real standingsLeastWidth: 390
    readonly property real standingsLeast: 480
    readonly property real machineWidthBeside: Math.min(
        Math.round((page.height - 3 * page.gap - strip.height) * page.aspectRatio),
        page.width - standingsLeastWidth - 3 * page.gap)
    readonly property real machineWidthAbove: Math.min(
        page.width - 2 * page.gap,
        Math.round((page.height - 4 * page.gap - strip.height - standingsLeast) * page.aspectRatio))
    readonly property bool stacked: machineWidthAbove > machineWidthBeside
    readonly property real machineWidth: stacked ? machineWidthAbove : machineWidthBeside
    readonly property real machineHeight: Math.min(page.height - 3 * page.gap - strip.height,
                                                   Math.round(machineWidth / aspectRatio))
    readonly property real groupTop: stacked ? page.gap
                                             : Math.round((page.height - strip.height - page.gap - machineHeight) / 2)
    readonly property real machineTop: groupTop + strip.height + page.gap
    readonly property real standingsWidth: stacked ? machineWidth
                                                   : Math.min(460, page.width - machineWidth - 3 * page.gap)
    readonly property real groupLeft: Math.round((page.width - machineWidth
                                                  - (stacked ? 0 : standingsWidth + page.gap)) / 2)

    Item {
        id: standings
        x: page.groupLeft
        y: page.stacked ? page.machineTop + page.machineHeight + page.gap : page.groupTop
        width: page.standingsWidth
        height: page.stacked ? page.height - y - page.gap : page.machineTop + page.machineHeight - page.groupTop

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
        x: page.stacked ? page.groupLeft : page.groupLeft + page.standingsWidth + page.gap
        y: page.groupTop
        width: page.machineWidth
        model: page.viewModel.powerUpList
    }
    MachineArea {
        id: machineArea
        objectName: "machine"
        x: strip.x
        y: page.machineTop
        width: page.machineWidth
        height: page.machineHeight
        viewModel: page.viewModel.machine
    }
}
