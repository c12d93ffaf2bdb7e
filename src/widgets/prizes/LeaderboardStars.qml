import QtQuick
import Spincup.Widgets

// A strip with a star for each kind of leaderboard that a player has won.
Item {
    property alias gold: goldStar.won
    property alias silver: silverStar.won
    property alias bronze: bronzeStar.won

    component Star: SmoothImage {
        id: star

        required property string metal
        property bool won: false
        readonly property bool hovered: hover.hovered

        objectName: metal.toLowerCase() + "StarImage"
        x: 1.5
        width: 17
        height: 17
        visible: won
        source: `ui/icons/star-${metal.toLowerCase()}.png`

        HoverHandler { id: hover }
        ToolTipArea { tip: `Player won ${star.metal} Leaderboard prize` }
    }

    objectName: "playerLBPrizeBG"
    implicitWidth: 20
    implicitHeight: 52

    Skin { anchors.fill: parent; styleName: "darkWell" }
    ToolTipArea {
        tip: goldStar.hovered || silverStar.hovered || bronzeStar.hovered ? "" : "Leaderboard Prizes"
    }
    Star { id: goldStar; y: 1; metal: "Gold" }
    Star { id: silverStar; y: 17; metal: "Silver" }
    Star { id: bronzeStar; y: 33; metal: "Bronze" }
}
