import QtQuick
import QtQuick.Layouts
import Spincup.Shell
import Spincup.Widgets

// The back button, the title, and a row for whatever is declared inside.
Item {
    id: bar

    required property TopMenuBar topMenu
    default property alias myChildren: buttonBar.data

    objectName: "topMenu"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#414047" }
            GradientStop { position: 0.5; color: "#25242a" }
            GradientStop { position: 1; color: "#131215" }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffe58a" }
                GradientStop { position: 1; color: "#d98a16" }
            }
        }
    }
    Button {
        objectName: "backButton"
        x: 5
        y: 5
        width: 51
        height: 47
        styleName: "backButton"
        toolTip: bar.topMenu.backButton.toolTipString
        onClicked: bar.topMenu.backButton.clickHandler()
    }
    TopMenuDivider { x: 60 }
    DisplayLabel {
        objectName: "screenNameText"
        x: 71
        width: 128
        height: 58
        styleName: "topMenuTitle"
        text: bar.topMenu.statusBar.screenName
    }
    TopMenuDivider { x: 203 }
    RowLayout {
        id: buttonBar
        anchors { fill: parent; leftMargin: 206 }
        spacing: 0
    }
}
