import QtQuick
import QtQuick.Templates as T
import Spincup.Widgets

// The look of one tab. It is highlighted while it is selected, pressed or under the pointer.
Item {
    id: skin

    required property T.AbstractButton host
    property string styleName
    property int cornerRadius: 4
    property var picture
    /// A host under a pointer at rest is not lit as one pointed at.
    property bool pointedAt: host.hovered

    readonly property var styles: StyleSheet.values(styleName)
    readonly property bool highlighted: host.checked || host.enabled && (skin.pointedAt || host.down)
    readonly property color fillColor: highlighted ? styles.fillColorSelected ?? Theme.rose
                                                   : styles.fillColor ?? "white"
    readonly property real fillAlpha: highlighted ? styles.fillAlphaSelected ?? 1 : styles.fillAlpha ?? 0.15

    implicitWidth: 21
    implicitHeight: 21

    Skin {
        anchors { fill: parent; margins: 1 }
        overrides: ({ skin: "GradientBox", cornerRadius: skin.cornerRadius - 1, fillAlphas: skin.fillAlpha,
                      fillColors: [String(Qt.lighter(skin.fillColor, 1.25)), String(Qt.darker(skin.fillColor, 1.4))] })
    }
    Skin {
        anchors { fill: parent; margins: 2; bottomMargin: skin.height / 2 }
        styleName: "tabGloss"
        stateName: skin.host.checked ? "selectedUpSkin" : skin.highlighted ? "overSkin" : "upSkin"
        overrides: ({ cornerRadius: skin.cornerRadius })
    }
    Skin {
        anchors.fill: parent
        styleName: "tabRim"
        overrides: ({ cornerRadius: skin.cornerRadius })
    }
    ButtonFace {
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        button: skin.host
        picture: skin.picture
        pictureSize: Math.round(skin.height * 0.7)
        label.styleName: "tabLabel"
        label.fontSize: skin.styles.fontSize ?? 14
        label.overrides: ({ fontFamily: skin.styles.fontFamily ?? Theme.displayFont,
                            color: (skin.highlighted ? skin.styles.selectedColor : skin.styles.color) ?? "black" })
    }
}
