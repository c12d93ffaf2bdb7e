import QtQuick
import Spincup.Widgets

// The application's backdrop, behind its content. It looks the same when it is disabled.
Item {
    id: skin

    default property alias content: contentGroup.data
    readonly property var styles: StyleSheet.values("application")

    objectName: "CustomBgSkin"

    Rectangle {
        objectName: "backgroundRect"
        anchors.fill: parent
        color: skin.styles.backgroundColor
        opacity: skin.styles.backgroundAlpha

        SmoothImage {
            anchors.fill: parent
            crop: true
            source: skin.styles.backgroundImage
        }
    }
    Row {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }
}
