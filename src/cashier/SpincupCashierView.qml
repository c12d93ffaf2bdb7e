import QtQuick
import Spincup.Cashier
import Spincup.Widgets

Item {
    id: view

    required property SpincupCashierScreen viewModel

    BusyIndicator {
        objectName: "busy"
        anchors.centerIn: parent
        width: 100
        height: 100
        visible: view.viewModel.busy
    }

    Panel {
        anchors { horizontalCenter: view.horizontalCenter; bottom: view.bottom; bottomMargin: 36 }
        width: notice.implicitWidth + 56
        height: 44
        styleName: "darkWell"
        visible: notice.text !== ""

        Label {
            id: notice

            objectName: "storeNotice"
            anchors.centerIn: parent
            styleName: "helvroundBoldWhite20"
            text: view.viewModel.notice
        }
    }
}
