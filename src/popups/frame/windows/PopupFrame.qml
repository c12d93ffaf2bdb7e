import QtQuick
import Spincup.Popups
import Spincup.Widgets

// The look of a framed window. It leaves its content an area of 640 by 330.
Item {
    id: frame

    required property PopupWindowFB viewModel

    readonly property int horizontalMargin: 50
    readonly property int topMargin: 60
    readonly property int bottomMargin: 36
    readonly property int contentHorizontalMargin: 30
    readonly property int contentVerticalMargin: 90
    readonly property int headerVerticalMargin: 25

    Skin {
        anchors { fill: parent; margins: 14; topMargin: 16; bottomMargin: 8 }
        styleName: "popupFB"
    }

    Skin {
        id: innerBox
        x: frame.horizontalMargin
        y: frame.topMargin + 12
        width: frame.width - 2 * x
        height: 416
        styleName: "popupBoxFB"

        Skin {
            anchors { fill: parent; margins: 3 }
            styleName: "popupBoxShading"
            overrides: ({ angle: frame.viewModel.contentBoxAngle })
        }
    }

    Skin {
        x: innerBox.x + frame.contentHorizontalMargin
        y: frame.headerVerticalMargin + 10
        width: frame.width - 2 * x
        height: 80
        styleName: "card red popupHeaderPlate"

        DisplayLabel {
            objectName: "header"
            anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
            horizontalAlignment: Qt.AlignHCenter
            styleName: "popupHeaderTextFB"
            text: frame.viewModel.headerText
        }
    }

    SmoothImage {
        x: 34
        y: frame.height - height - 22
        width: 108
        height: 108
        source: frame.viewModel.emblem
    }

    Item {
        objectName: "contentContainer"
        x: innerBox.x + frame.contentHorizontalMargin
        y: frame.topMargin + frame.contentVerticalMargin - 8
        width: frame.width - 2 * x
        height: 330
    }

    Row {
        objectName: "buttonContainer"
        anchors { right: innerBox.right; bottom: parent.bottom; bottomMargin: frame.bottomMargin - 4 }
        spacing: 20
    }
}
