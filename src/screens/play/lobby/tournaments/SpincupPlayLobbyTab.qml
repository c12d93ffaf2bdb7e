import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The grid of the tournaments under one tab.
CustomDataGrid {
    id: grid

    // What each of the narrow columns gains in a wide window.
    readonly property real spare: Math.round(Math.max(0, width - 1000) / 8)

    component SpincupLobbyBuyinRenderer: Amount {
        required property SpincupLobbyRow lobbyData

        objectName: "buyinAmountText"
        styleName: "helvroundBoldWhite24"
        currency: lobbyData.currency
        text: lobbyData.buyin
    }
    component SpincupLobbyEndRenderer: Label {
        required property SpincupLobbyRow lobbyData

        objectName: "countdownText"
        leftPadding: 5
        styleName: lobbyData.endsSoon ? "helvroundBoldYellow24" : "helvroundBoldWhite24"
        text: lobbyData.countdownText
    }
    component SpincupLobbyDetailsButtonRenderer: Item {
        id: cell

        required property SpincupLobbyRow tourneyData

        Button {
            objectName: "detailsButton"
            anchors.centerIn: parent
            width: 120
            height: 50
            text: "Play"
            fontSize: 28
            onClicked: cell.tourneyData.clickHandler()
        }
    }

    objectName: "tourneyList"
    styleName: "tourneyFakeDataGridHeader"
    rowHeight: 92
    columns: [
        DataGridColumn { headerText: "Tournaments" },
        DataGridColumn { width: 90 + grid.spare },
        DataGridColumn { headerText: "Buy-in"; width: 130 + grid.spare },
        DataGridColumn { headerText: "Time Left"; width: 130 + grid.spare },
        DataGridColumn { headerText: "Detailed Info"; width: 140 + grid.spare; headerAlignment: Qt.AlignHCenter }
    ]

    delegate: DataGridRow {
        id: row

        required property SpincupLobbyRow modelData

        objectName: modelData.name
        highlighted: modelData.playerRegistered

        SpincupPlayLobbyTabDetailsRenderer { lobbyData: row.modelData }
        SpincupLobbyStatusRenderer { lobbyData: row.modelData }
        SpincupLobbyBuyinRenderer { lobbyData: row.modelData }
        SpincupLobbyEndRenderer { lobbyData: row.modelData }
        SpincupLobbyDetailsButtonRenderer { tourneyData: row.modelData }
    }
}
