import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// The trophy and the money won in a tournament, or the word that it is still running.
Item {
    id: cell

    required property ResultRow result

    component Prize: Amount {
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        styleName: "helvroundBoldYellow24"
    }

    SmoothImage {
        objectName: "trophy"
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        visible: cell.result.trophy !== ""
        source: visible ? `ui/icons/trophy-${cell.result.trophy}.png` : undefined
    }
    Label {
        objectName: "runningText"
        height: cell.height
        leftPadding: 5
        styleName: "helvroundBoldWhite24"
        color: Theme.green
        text: cell.result.runningText
    }
    Prize {
        objectName: "cashText"
        x: cell.result.runningText ? 104 : 70
        width: 214 - x
        currency: "CASH"
        text: cell.result.cashText
    }
    Prize { objectName: "goldText"; x: 220; width: 104; currency: "GOLD"; text: cell.result.goldText }
}
