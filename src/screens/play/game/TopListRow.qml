pragma ComponentBehavior: Bound
import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// A player in the top list: picture and leaderboard stars, name and winnings, then rank and trophies.
DataGridRow {
    id: row

    required property var modelData
    readonly property var metals: ["Gold", "Silver", "Bronze"]
    readonly property SpincupRankNameRenderer player: SpincupRankNameRenderer { data: row.modelData }

    highlighted: player.isOwn

    Item {
        Avatar {
            id: playerAvatar
            x: -8
            anchors.verticalCenter: parent.verticalCenter
            source: row.player.avatar
        }
        LeaderboardStars {
            id: lbBox
            anchors { left: playerAvatar.right; leftMargin: 3; verticalCenter: parent.verticalCenter }
            visible: gold || silver || bronze
            gold: row.player.stars[0] ?? false
            silver: row.player.stars[1] ?? false
            bronze: row.player.stars[2] ?? false
        }
        Label {
            id: playerNameText
            anchors { left: lbBox.right; right: playerWinText.left; margins: 6 }
            y: 8
            styleName: row.player.nameStyle
            text: row.player.profileName
        }
        Label {
            id: playerWinText
            anchors { right: parent.right; top: playerNameText.top }
            styleName: "helvroundBoldWhite16"
            text: row.player.winnings
        }
        Row {
            anchors { left: playerNameText.left; top: playerNameText.bottom; topMargin: 4 }

            Label { id: playerRankText; width: 44; styleName: "helvroundBoldLightRed16"; text: "#" + row.player.rank }
            Repeater {
                model: row.metals

                Label {
                    id: count

                    required property int index
                    required property string modelData

                    height: playerRankText.height
                    leftPadding: 18
                    rightPadding: 12
                    visible: row.player.trophies[index] !== 0
                    styleName: "helvroundBoldWhite12"
                    text: row.player.trophies[index]

                    SmoothImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 15
                        height: 15
                        source: `ui/icons/trophy-${count.modelData.toLowerCase()}.png`
                    }
                }
            }
        }
    }
}
