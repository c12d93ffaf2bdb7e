import QtQuick
import Spincup.Widgets

// A popup's wrapped body text, which gets smaller where it would not fit its height.
Label {
    styleName: "popupBodyTextFB"
    wrapMode: Text.Wrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 15
}
