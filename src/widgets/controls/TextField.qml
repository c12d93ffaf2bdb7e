import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// One line of text to type in.
T.TextField {
    id: control

    property string styleName: "tourneyLoginInput"
    readonly property var styles: StyleSheet.values(styleName)

    implicitWidth: 320
    implicitHeight: 60
    leftPadding: 16
    rightPadding: 16
    verticalAlignment: TextInput.AlignVCenter
    color: styles.color
    selectionColor: Theme.gold
    selectedTextColor: Theme.night
    selectByMouse: true
    font.family: styles.fontFamily
    font.pixelSize: styles.fontSize
    font.weight: styles.fontWeight
    font.hintingPreference: Font.PreferNoHinting

    background: Skin {
        styleName: control.styleName

        Label {
            anchors { fill: parent; leftMargin: control.leftPadding; rightMargin: control.rightPadding }
            visible: !control.text && !control.preeditText
            opacity: 0.4
            styleName: control.styleName
            text: control.placeholderText
        }
    }
}
