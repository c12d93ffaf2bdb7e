import QtQuick
import Spincup.Popups
import Spincup.Widgets

Item {
    id: content

    required property KVNErrorPopup viewModel

    PopupText {
        objectName: "bodyText1"
        width: content.width
        height: 270
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styleName: "errorBodyTextFB"
        text: content.viewModel.errorText
    }

    TextField {
        id: supportCodeText
        objectName: "supportCodeText"
        y: 285
        width: content.width
        height: 36
        visible: text !== ""
        readOnly: true
        horizontalAlignment: Text.AlignHCenter
        styleName: "darkWell popupSupportTextFB"
        text: fitted.elidedText

        TextMetrics {
            id: fitted
            font: supportCodeText.font
            text: content.viewModel.supportText
            elide: Qt.ElideRight
            elideWidth: supportCodeText.width - supportCodeText.leftPadding - supportCodeText.rightPadding
        }
        ToolTipArea { tip: "Please include this if you are contacting support, in relation to this popup!" }
    }
}
