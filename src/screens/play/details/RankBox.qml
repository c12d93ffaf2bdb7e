import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// A player in the rank chart.
Skin {
    id: box

    required property SpincupRankBox modelData

    objectName: "rank" + modelData.rank
    x: modelData.frame.x
    y: modelData.frame.y
    width: modelData.frame.width
    height: modelData.frame.height
    styleName: modelData.isOwn ? "ownRankBox" : "rankBox"

    Label {
        width: 28
        height: box.height
        horizontalAlignment: Text.AlignRight
        styleName: "helvroundBoldLightRed20"
        text: box.modelData.rank
    }
    Label {
        id: name
        x: 36
        y: 3
        width: avatar.x - x - 4
        styleName: box.modelData.nameStyle
        text: box.modelData.profileName
    }
    Label {
        anchors { left: name.left; right: name.right; bottom: parent.bottom; bottomMargin: 3 }
        styleName: "helvroundBoldYellow16"
        text: box.modelData.winnings
    }
    Avatar {
        id: avatar
        x: box.width - width
        width: box.height
        height: box.height
        source: box.modelData.avatar
    }
}
