import QtQuick
import Spincup.Widgets

SmoothImage {
    id: content

    required property string creditsString

    component Line: Label {
        anchors.horizontalCenter: parent.horizontalCenter
        styleName: "helvroundBoldWhite30"
    }

    objectName: "autoRebuy"
    source: "ui/popups/auto-rebuy.png"

    Line { y: 11; styleName: "helvroundBoldWhite20"; text: "Auto Rebuy" }
    DisplayLabel {
        x: 50
        y: 40
        width: content.width - 2 * x
        height: 48
        horizontalAlignment: Qt.AlignHCenter
        styleName: "displayGold"
        fontSize: 44
        text: content.creditsString
    }
    Line { y: 84; text: "credits" }
}
