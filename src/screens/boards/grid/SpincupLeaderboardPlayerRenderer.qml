import QtQuick
import Spincup.Widgets

// A player's picture and name, with the stars of their leaderboard prizes between the two.
SpincupResultsTop100PlayerRenderer {
    id: cell

    property bool showsStars: true

    nameOffset: showsStars ? 90 : 70

    LeaderboardStars {
        x: 55
        anchors.verticalCenter: parent.verticalCenter
        visible: cell.showsStars
        gold: cell.entry.wonGoldLB
        silver: cell.entry.wonSilverLB
        bronze: cell.entry.wonBronzeLB
    }
}
