import QtQuick
import Spincup.Widgets

// A key with its value, on one line or, as a text area, on as many as it needs.
DetailsRow {
    id: row

    property alias value: valueText.text
    property bool useTextArea: false

    Label {
        id: valueText
        width: row.valueWidth
        wrapMode: row.useTextArea ? Text.Wrap : Text.NoWrap
        fontSizeMode: row.useTextArea ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: 14
    }
}
