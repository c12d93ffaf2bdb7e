import QtQuick
import Spincup.Popups

Item {
    id: content

    required property GenericMsgPopupFB viewModel

    PopupText {
        objectName: "bodyText1"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: content.viewModel.msgText
    }
}
