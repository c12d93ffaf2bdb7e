import QtQuick

// Holds one window that lies over the whole application.
Item {
    id: overlay

    property bool modal

    anchors.fill: parent
    z: 100

    Rectangle {
        anchors.fill: parent
        visible: overlay.modal
        color: "#a6000000"

        PointerBarrier {}
    }
}
