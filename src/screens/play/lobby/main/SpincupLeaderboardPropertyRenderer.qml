import QtQuick
import Spincup.Widgets

// A key and its value, which is one line or, with `useTextArea`, as many as it needs. Without a value
// neither shows.
Row {
    id: line

    property alias key: keyText.text
    property var value
    property bool useTextArea: false

    spacing: 10
    visible: value !== undefined

    Label { id: keyText; anchors.baseline: valueText.baseline; styleName: "helvroundBoldLightRed20" }
    Label {
        id: valueText
        width: line.width - x
        styleName: "helvroundBoldYellow24"
        horizontalAlignment: line.useTextArea ? Text.AlignLeft : Text.AlignRight
        wrapMode: line.useTextArea ? Text.Wrap : Text.NoWrap
        text: line.value ?? ""
    }
}
