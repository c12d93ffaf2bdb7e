import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// One of a group of choices.
T.RadioButton {
    id: control

    property string styleName: "radioButton"
    readonly property string phase: !enabled ? "Disabled" : down ? "Down" : hovered ? "Over" : "Up"

    implicitWidth: leftPadding + implicitContentWidth
    implicitHeight: 32
    leftPadding: implicitIndicatorWidth + 8
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    indicator: Skin {
        y: (control.height - height) / 2
        styleName: control.styleName
        stateName: (control.checked ? "selected" + control.phase : control.phase.toLowerCase()) + "Icon"
    }
    contentItem: Label {
        styleName: control.styleName
        text: control.text
    }
}
