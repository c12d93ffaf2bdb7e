pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// Lays out tabs of equal width, and hands them the bar's corner radius and tab style.
Item {
    id: bar

    property string styleName
    property var labels: []
    property var pictures: []
    property int selectedIndex: 0

    readonly property var styles: StyleSheet.values(styleName)
    readonly property string tabStyleName: styles.tabStyleName ?? ""
    property string lastTabStyleName: tabStyleName
    readonly property real gap: 4

    signal activated(int index)

    implicitWidth: 180 * labels.length
    implicitHeight: 60
    opacity: enabled ? 1 : 0.5

    Repeater {
        model: bar.labels.length

        T.AbstractButton {
            id: tab

            required property int index

            objectName: text
            x: index * (width + bar.gap)
            width: (bar.width + bar.gap) / bar.labels.length - bar.gap
            height: bar.height
            spacing: 8
            text: bar.labels[index] ?? ""
            checked: index === bar.selectedIndex
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            onClicked: bar.activated(index)

            background: SpincupCustomTabBarButtonSkin {
                host: tab
                pointedAt: pointer.pointedAt
                styleName: tab.index === bar.labels.length - 1 ? bar.lastTabStyleName : bar.tabStyleName
                cornerRadius: Math.trunc(bar.styles.cornerRadius ?? 0)
                picture: bar.pictures[tab.index]
                // A disabled bar is dimmed as a whole, not twice.
                opacity: tab.enabled || !bar.enabled ? 1 : 0.5
            }

            HoverHandler { cursorShape: Qt.PointingHandCursor }
            PointedArea {
                id: pointer
                anchors.fill: parent
            }
        }
    }
}
