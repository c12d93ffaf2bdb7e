pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// The trophies of one metal, and beside them the bar that fills toward its bonus.
Item {
    id: row

    required property MetalAchievements achievements
    required property string name
    required property string prize
    readonly property string metal: achievements.metal

    width: 962
    height: 142

    Label { y: 12; height: 40; styleName: "helvroundBoldWhite24"; text: row.name + " Achievements:" }
    DisplayLabel {
        objectName: row.metal + "TrophyCount"
        x: 300
        y: 12
        width: 208
        height: 40
        styleName: "display" + row.name
        fontSize: 34
        horizontalAlignment: Qt.AlignRight
        text: row.achievements.trophyCount
    }
    Skin {
        y: 56
        width: 510
        height: 57
        styleName: "tourneySemiTransparentCanvas"

        // The rest of the trophy that the strip cuts through.
        SmoothImage {
            x: 5 + row.achievements.winsWidth - row.achievements.winsWidth % 50
            y: 4
            width: 50
            height: 50
            visible: row.achievements.winsWidth % 50 > 0
            opacity: 0.22
            source: row.achievements.trophy
        }
        Item {
            objectName: row.metal + "BgMask"
            x: 5
            y: 4
            width: row.achievements.winsWidth
            height: 50
            clip: true

            Row {
                Repeater {
                    model: 10

                    SmoothImage { width: 50; height: 50; source: row.achievements.trophy }
                }
            }
        }
    }

    Label {
        x: 526
        y: 12
        height: 40
        styleName: "helvroundBoldLightRed24"
        text: row.name + " Bonus Prize:"
    }
    Skin {
        x: 524
        y: 60
        width: 250
        height: 50
        styleName: "tourneyAchievementBonusBarBG"

        Item {
            objectName: row.metal + "BonusBarMask"
            x: 2
            y: 2
            width: row.achievements.bonusWidth
            height: 46
            clip: true

            Skin { width: 246; height: 46; styleName: "tourneyAchievementBonusBar" + row.name }
        }
        DisplayLabel {
            objectName: row.metal + "BonusCount"
            anchors.fill: parent
            styleName: "displayWhite"
            fontSize: 26
            horizontalAlignment: Qt.AlignHCenter
            text: row.achievements.bonusCount + " / 10"
        }
    }
    SmoothImage { x: 778; y: 60; width: 60; height: 50; source: `ui/achievements/${row.prize}.png` }
    Button {
        objectName: `collect${row.name}BonusButton`
        x: 842
        y: 60
        width: 120
        text: "Collect"
        enabled: row.achievements.bonusAvailable
        onClicked: row.achievements.clickHandler()
    }
}
