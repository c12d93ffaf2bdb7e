import QtQuick

// A button whose label casts a shadow. `truncate` and the shadow's colour count as they are at its creation.
Button {
    property bool truncate: false

    styleName: "buttonBarButtonStyle16"
    horizontalPadding: 2
    spacing: 2

    Component.onCompleted: {
        label.truncate = truncate
        label.overrides = { labelShadowColor: styles.labelShadowColor ?? "black" }
    }
}
