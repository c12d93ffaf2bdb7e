import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// The picture and the text of a button or a tab: side by side, or one above the other.
Item {
    id: face

    required property T.AbstractButton button
    property alias picture: image.source
    property real pictureSize
    property int alignment: Qt.AlignHCenter
    property alias label: label

    readonly property bool stacked: button.display === T.AbstractButton.TextUnderIcon
    readonly property real lead: image.hasPicture ? pictureSize + (label.text ? button.spacing : 0) : 0
    readonly property real sink: button.down ? 1.5 : 0

    implicitWidth: label.implicitWidth + (stacked ? 0 : lead)

    SmoothImage {
        id: image
        x: face.stacked ? (face.width - width) / 2 : label.x - face.lead
        y: face.stacked ? label.y - face.lead : (face.height - height) / 2 + face.sink
        width: face.pictureSize
        height: face.pictureSize
    }
    CustomUITextField {
        id: label

        readonly property real before: face.stacked ? 0 : face.lead

        x: face.alignment === Qt.AlignLeft ? before : (face.width - width + before) / 2
        y: (face.height - height + (face.stacked ? face.lead : 0)) / 2 + face.sink
        width: Math.min(implicitWidth, face.width - before)
        horizontalAlignment: Qt.AlignHCenter
        shrink: true
        text: face.button.text
    }
}
