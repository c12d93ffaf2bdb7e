import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// A scroll bar that cannot be hidden, faded or scaled.
T.ScrollBar {
    property string styleName: "tourneyScrollBar"
    readonly property var styles: StyleSheet.values(styleName)
    readonly property string thumbState: `thumb${!enabled ? "Disabled" : pressed ? "Down" : hovered ? "Over" : "Up"}Skin`

    policy: T.ScrollBar.AlwaysOn
    minimumSize: Math.min(1, 25 / Math.max(width, height))
    onVisibleChanged: visible = true
    onOpacityChanged: opacity = 1
    onScaleChanged: scale = 1
}
