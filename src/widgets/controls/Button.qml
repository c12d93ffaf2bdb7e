import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// A button in a named style, with a picture, a text or both. `checked` shows it as selected.
T.Button {
    id: control

    property string styleName: "shadowButton"
    property var picture: (!enabled ? styles.disabledIcon : hovered || down ? styles.overIcon : undefined)
                          ?? styles.icon
    property real pictureSize: styles.iconSize ?? Math.round(height * (stacked ? 0.5 : 0.72))
    // 0 means the style's.
    property real fontSize: 0
    // Qt.AlignHCenter or Qt.AlignLeft.
    property int alignment: Qt.AlignHCenter
    property string toolTip
    property alias label: face.label

    readonly property var styles: StyleSheet.values(styleName)
    readonly property bool stacked: display === T.AbstractButton.TextUnderIcon
    readonly property string phase: !enabled ? "Disabled" : down ? "Down" : hovered ? "Over" : "Up"

    implicitWidth: styles.width ?? Math.max(implicitHeight, implicitContentWidth + 40)
    implicitHeight: styles.height ?? 50
    horizontalPadding: text ? 10 : 0
    spacing: stacked ? 0 : 8
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Skin {
        styleName: control.styleName
        stateName: (control.checked ? "selected" + control.phase : control.phase.toLowerCase()) + "Skin"
        emphasized: control.highlighted
    }

    contentItem: ButtonFace {
        id: face
        button: control
        picture: control.picture
        pictureSize: control.pictureSize
        alignment: control.alignment
        opacity: control.enabled ? 1 : 0.55
        label.styleName: control.styleName
        label.fontSize: control.fontSize
        label.overrides: control.enabled || !control.styles.outlineColor ? ({}) : ({ outlineColor: "#1b1a1f" })
    }

    HoverHandler { cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    ToolTipArea { tip: control.down ? "" : control.toolTip }
}
