import QtQuick
import Spincup.Widgets

// A strip with a star for each kind of leaderboard that a player has won. One area gives the strip and its
// stars their tips, by where the pointer rests: lists show many strips, and an area costs several items.
Item {
    id: strip

    property alias gold: goldStar.won
    property alias silver: silverStar.won
    property alias bronze: bronzeStar.won

    component Star: SmoothImage {
        required property string metal
        property bool won: false

        objectName: metal.toLowerCase() + "StarImage"
        x: 1.5
        width: 17
        height: 17
        visible: won
        source: `ui/icons/star-${metal.toLowerCase()}.png`
    }

    objectName: "playerLBPrizeBG"
    implicitWidth: 20
    implicitHeight: 52

    Skin { anchors.fill: parent; styleName: "darkWell" }
    ToolTipArea {
        id: tips

        readonly property Star pointed: {
            const place = tips.hoverPosition
            return [goldStar, silverStar, bronzeStar].find(star => star.won && place.y >= star.y
                                                           && place.y < star.y + star.height) ?? null
        }

        tip: pointed ? `Player won ${pointed.metal} Leaderboard prize` : "Leaderboard Prizes"
    }
    Star { id: goldStar; y: 1; metal: "Gold" }
    Star { id: silverStar; y: 17; metal: "Silver" }
    Star { id: bronzeStar; y: 33; metal: "Bronze" }
}
