import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

Item {
    id: view

    required property SpincupTestScreen viewModel

    Panel {
        anchors.centerIn: parent
        width: columns.width + 56
        height: columns.height + 48

        Row {
            id: columns

            x: 28
            y: 20
            spacing: 28

            Column {
                spacing: 22

                TestSection {
                    screen: view.viewModel
                    column: 1
                    rows: 2
                    colour: "green"
                    heading: "Misc tests"
                }
                TestSection {
                    screen: view.viewModel
                    column: 1
                    firstRow: 3
                    rows: 6
                    colour: "purple"
                    heading: "PowerUp Popup tests"
                }
            }
            Column {
                spacing: 14

                TestSection {
                    screen: view.viewModel
                    column: 2
                    rows: 8
                    colour: "orange"
                    heading: "PlayerMsg tests"
                }
                Label { leftPadding: 4; styleName: "fontTest"; text: "Test Text" }
                CustomDropShadowTextButton { width: 80; height: 40; styleName: "fontTest"; text: "Test Knap" }
            }
            TestSection {
                screen: view.viewModel
                column: 3
                rows: 10
                colour: "blue"
                heading: "General Popup tests"
            }
            Column {
                spacing: 22

                TestSection { screen: view.viewModel; column: 4; rows: 6; colour: "blue" }
                TestSection {
                    screen: view.viewModel
                    column: 4
                    firstRow: 7
                    rows: 3
                    colour: "red"
                    heading: "Error Popup tests"
                }
            }
            TestSection { screen: view.viewModel; column: 5; rows: 5; colour: "grey" }
        }
    }
}
