import QtQuick

// A cell of the avatar picker. The only mark of a choice is the opacity of `avatarImg`.
Item {
    property alias picture: avatarImg.source
    readonly property alias avatarImg: avatarImg

    width: 100
    height: 100

    Avatar {
        id: avatarImg
        objectName: "avatarImg"
        anchors { fill: parent; margins: 5 }
        overrides: ({ cornerRadius: 16, borderThickness: 3 })
    }
}
