import QtQuick
import Spincup.Widgets

// A trophy, the name of its prize group and what that group wins, in one row.
Row {
    id: line

    required property SpincupPrizesHorizontalRenderer viewModel
    property string textStyleName: "popupBodyTextFB"

    component Prize: Amount {
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
    }

    spacing: 8

    SmoothImage {
        objectName: "trophyIcon"
        width: 50
        height: 50
        source: line.viewModel.trophyClass
    }
    Label {
        objectName: "trophyText"
        height: 50
        styleName: line.textStyleName
        text: line.viewModel.trophyTextString
    }
    Prize { currency: "CASH"; text: line.viewModel.prizeCash; styleName: line.textStyleName }
    Prize { currency: "GOLD"; text: line.viewModel.prizeGold; styleName: line.textStyleName }
    Prize { currency: "POINTS"; text: line.viewModel.prizePoints; styleName: line.textStyleName }
}
