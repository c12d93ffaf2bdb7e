import QtQuick
import Spincup.Widgets

// Plain text in a named style, on one line and cut to fit unless it is given a wrapMode.
Text {
    property string styleName: "helvroundBoldWhite20"
    readonly property var styles: StyleSheet.values(styleName)

    color: styles.color ?? Theme.text
    font.family: styles.fontFamily ?? Theme.bodyFont
    font.pixelSize: styles.fontSize ?? 20
    font.weight: styles.fontWeight ?? Font.Normal
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: wrapMode === Text.NoWrap ? Text.AlignVCenter : Text.AlignTop
}
