import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

Item {
    id: page

    required property SpincupPlayLobbyScreen viewModel

    TabBar {
        id: tabs
        objectName: "tn"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        height: 56
        labels: ["Turbo", "Hourly", "Daily", "Weekly", "My Tourneys"]
        pictures: labels.map((label, tab) => "ui/lobby/tab-" + tab + ".png")
        selectedIndex: page.viewModel.selectedTabId
        onActivated: index => {
            if (index !== selectedIndex)
                grid.scrollToIndex(0)
            page.viewModel.selectTab(index)
        }
    }

    Panel {
        anchors { left: tabs.left; right: tabs.right; top: tabs.bottom; bottom: parent.bottom }
        anchors { topMargin: 6; bottomMargin: Theme.margin }

        SpincupPlayLobbyTab {
            id: grid
            anchors { fill: parent; margins: 10; rightMargin: 8 }
            model: page.viewModel.rows
        }

        Column {
            objectName: "emptyList"
            anchors.centerIn: parent
            spacing: Theme.gap
            visible: grid.count === 0

            SmoothImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                source: "ui/lobby/tournaments-lit.png"
            }
            Label { styleName: "helvroundBoldLightRed24"; text: page.viewModel.emptyText }
        }
    }
}
