pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Shell
import Spincup.Widgets

Row {
    id: bar

    required property SpincupTopMenuPlayerBar player

    component Star: Item {
        id: star

        required property string metal
        required property bool won

        width: 18
        height: 17

        SmoothImage {
            objectName: star.metal.toLowerCase() + "StarImage"
            anchors.fill: parent
            visible: star.won
            source: "ui/icons/star-" + star.metal.toLowerCase() + ".png"

            ToolTipArea { tip: "You won a " + star.metal + " Leaderboard prize" }
        }
    }

    component Trophy: CustomDropShadowTextButton {
        id: trophy

        required property string metal
        required property int count

        objectName: metal[0] + "TrophyButton"
        width: 105
        height: 60
        bottomPadding: 2
        spacing: 6
        picture: "ui/icons/trophy-" + metal + ".png"
        text: count
        toolTip: "Click to see your achievement progress"
        onClicked: bar.player.clickTrophy()

        Panel {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 12; bottomMargin: 14 }
            z: -1
            opacity: trophy.hovered ? 1 : 0.6
            styleName: "topMenuWell"
        }
    }

    leftPadding: 4

    Avatar {
        objectName: "playerAvatar"
        y: 4
        width: 50
        height: 50
        styleName: "goldBorderImage"
        source: bar.player.avatar

        Button {
            anchors.fill: parent
            styleName: "invisibleButton"
            onClicked: bar.player.clickAvatar()
        }
    }
    Column {
        y: 3

        Star { metal: "Gold"; won: bar.player.wonGoldLB }
        Star { metal: "Silver"; won: bar.player.wonSilverLB }
        Star { metal: "Bronze"; won: bar.player.wonBronzeLB }
    }
    Trophy { metal: "gold"; count: bar.player.gold }
    Trophy { metal: "silver"; count: bar.player.silver }
    Trophy { metal: "bronze"; count: bar.player.bronze }
}
