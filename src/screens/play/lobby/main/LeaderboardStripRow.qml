import QtQuick
import QtQuick.Layouts
import Spincup.Screens.Play
import Spincup.Widgets

DataGridRow {
    id: row

    required property SpincupMainLobbyLeaderboardRenderer modelData
    property string trophyPicture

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
        LeaderboardStars {
            Layout.leftMargin: -4
            gold: row.modelData.wonGoldLB
            silver: row.modelData.wonSilverLB
            bronze: row.modelData.wonBronzeLB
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
