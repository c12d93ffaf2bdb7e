import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

// A strip with a star for each kind of leaderboard that a player has won.
Skin {
    id: strip

    required property RankRow entry

    component Star: SmoothImage {
        id: star

        required property string metal

        objectName: metal.toLowerCase() + "StarImage"
        x: 1.5
        width: 17
        height: 17
        source: `ui/icons/star-${metal.toLowerCase()}.png`

        ToolTipArea { tip: `Player won ${star.metal} Leaderboard prize` }
    }

    objectName: "playerLBPrizeBG"
    width: 20
    height: 52
    styleName: "darkWell"

    HoverHandler { id: hover }
    ToolTipArea {
        readonly property var won: [strip.entry.wonGoldLB, strip.entry.wonSilverLB, strip.entry.wonBronzeLB]

        tip: won[Math.trunc(hover.point.position.y / 17)] ? "" : "Leaderboard Prizes"
    }
    Star { y: 1; metal: "Gold"; visible: strip.entry.wonGoldLB }
    Star { y: 17; metal: "Silver"; visible: strip.entry.wonSilverLB }
    Star { y: 33; metal: "Bronze"; visible: strip.entry.wonBronzeLB }
}
