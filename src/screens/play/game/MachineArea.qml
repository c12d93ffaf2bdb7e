import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The machine's place, and what stands there until it has started.
Item {
    id: area

    required property MachineHost viewModel

    Panel {
        anchors.fill: parent
        visible: !area.viewModel.slotInitialized

        BusyIndicator { anchors.centerIn: parent; visible: !area.viewModel.loadFailed }
        Column {
            anchors.centerIn: parent
            visible: area.viewModel.loadFailed
            spacing: Theme.margin

            SmoothImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                source: "ui/icons/warning.png"
            }
            Label { styleName: "helvroundBoldWhite24"; text: "This machine could not be loaded." }
        }
    }
    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: slotMovieContainer
            anchors { fill: parent; bottomMargin: area.viewModel.overhang }
            Component.onCompleted: area.viewModel.setSlotMovieContainer(slotMovieContainer)
        }
    }
}
