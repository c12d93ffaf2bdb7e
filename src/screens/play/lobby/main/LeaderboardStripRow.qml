import QtQuick
import QtQuick.Layouts
import Spincup.Screens.Play
import Spincup.Widgets

DataGridRow {
    id: row

    required property SpincupMainLobbyLeaderboardRenderer modelData
    property string trophyPicture

    component Star: SmoothImage {
        id: star

        required property string metal
        required property int place

        objectName: metal.toLowerCase() + "StarImage"
        x: 2
        y: 1 + 15 * place
        width: 18
        height: 18
        source: "ui/icons/star-" + metal.toLowerCase() + ".png"

        ToolTipArea { tip: "Player won " + star.metal + " Leaderboard prize" }
    }

    highlighted: modelData.isOwn

    RowLayout {
        spacing: 10

        DisplayLabel {
            objectName: "rankText"
            Layout.preferredWidth: 60
            Layout.leftMargin: -2
            Layout.fillHeight: true
            styleName: ["displayGold", "displaySilver", "displayBronze"][row.modelData.rank - 1] ?? "displayWhite"
            fontSize: row.modelData.rank <= 3 ? 30 : 24
            horizontalAlignment: Qt.AlignHCenter
            text: row.modelData.formattedRank
        }
        Avatar {
            objectName: "playerAvatar"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            source: row.modelData.avatar
        }
        Item {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 50
            Layout.leftMargin: -4

            SmoothImage {
                objectName: "playerLBPrizeBG"
                anchors.fill: parent
                source: "ui/lobby/prize-stars.png"

                ToolTipArea { tip: stars.hovered ? "" : "Leaderboard Prizes" }
            }
            Item {
                id: stars

                readonly property bool hovered: gold.hovered || silver.hovered || bronze.hovered

                Star { metal: "Gold"; place: 0; visible: row.modelData.wonGoldLB; HoverHandler { id: gold } }
                Star { metal: "Silver"; place: 1; visible: row.modelData.wonSilverLB; HoverHandler { id: silver } }
                Star { metal: "Bronze"; place: 2; visible: row.modelData.wonBronzeLB; HoverHandler { id: bronze } }
            }
        }
        Label {
            objectName: "playerNameText"
            Layout.fillWidth: true
            styleName: "helvroundBoldWhite24"
            text: row.modelData.profileName
        }
        Label {
            objectName: "playerScoreText"
            styleName: "helvroundBoldYellow24"
            text: row.modelData.formattedScore
        }
        SmoothImage {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            source: row.trophyPicture
        }
    }
}
