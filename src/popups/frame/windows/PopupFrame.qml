import QtQuick
import Spincup.Popups
import Spincup.Widgets

// The look of a framed window. It leaves its content an area of 640 by 330.
Item {
    id: frame

    required property PopupWindowFB viewModel

    Skin {
        anchors { fill: parent; margins: 14; topMargin: 16; bottomMargin: 8 }
        styleName: "popupFB"
    }

    Skin {
        id: innerBox
        x: 50
        y: 74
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
        anchors { left: contentContainer.left; right: contentContainer.right; verticalCenter: innerBox.top }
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
        id: contentContainer
        objectName: "contentContainer"
        anchors { fill: innerBox; leftMargin: 30; rightMargin: 30; topMargin: 70; bottomMargin: 16 }
    }

    Row {
        objectName: "buttonContainer"
        anchors { right: innerBox.right; bottom: parent.bottom; bottomMargin: 32 }
        spacing: 20
    }
}
