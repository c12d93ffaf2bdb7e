import QtQuick
import Spincup.Shell
import Spincup.Widgets

// A currency's picture, its balance, and a button for more.
Item {
    id: view

    required property BalanceBox box
    // "cash" or "gold".
    required property string currency

    signal clicked

    implicitHeight: 58

    Panel {
        anchors { fill: parent; leftMargin: 14; rightMargin: 3; topMargin: 12; bottomMargin: 12 }
        styleName: "topMenuWell"
    }
    SmoothImage {
        anchors { fill: parent; leftMargin: -6; rightMargin: 6 }
        visible: opacity > 0
        opacity: view.box.glow * 0.75
        maintainAspectRatio: false
        source: "ui/glow.png"
    }
    Button {
        id: image
        objectName: view.currency + "ButtonImage"
        x: 3
        width: 38
        height: parent.height
        scale: 1 + view.box.glow * 0.18
        styleName: "invisibleButton"
        picture: "ui/icons/" + view.currency + ".png"
        pictureSize: 38
        onClicked: view.clicked()
    }
    Label {
        objectName: view.currency + "ButtonLabel"
        anchors { left: image.right; right: more.left; leftMargin: 2 }
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        styleName: "helvroundBoldWhite18"
        text: view.box.text
    }
    Button {
        id: more
        objectName: view.currency + "Button"
        anchors { right: parent.right; rightMargin: 4 }
        width: 32
        height: parent.height
        styleName: "invisibleButton"
        picture: "ui/icons/plus.png"
        pictureSize: hovered ? 33 : 30
        onClicked: view.clicked()
    }
}
