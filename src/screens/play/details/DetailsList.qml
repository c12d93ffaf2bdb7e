import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The terms and prizes of a tournament, those that decide about joining first.
Flickable {
    id: list

    required property DetailsRows rows

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    contentHeight: column.height

    SpincupAlwaysVisibleScrollerSkin { id: scroller; host: list }

    Column {
        id: column
        width: list.width - scroller.gutter
        spacing: 3

        SpincupDetailsPropertyRenderer { key: "Time left"; value: list.rows.timeLeft }
        SpincupDetailsCurrencyRenderer { key: "Buy-in"; price: list.rows.buyIn }
        SpincupDetailsPropertyRenderer { key: "Players"; value: list.rows.players }
        SpincupDetailsPrizeRenderer { prize: list.rows.firstPrize; trophy: "gold" }
        SpincupDetailsPrizeRenderer { prize: list.rows.secondPrize; trophy: "silver" }
        SpincupDetailsPrizeRenderer { prize: list.rows.cutOffPrize; trophy: "bronze" }
        SpincupDetailsPropertyRenderer { key: "Score to win it"; value: list.rows.cutOff }
        SpincupDetailsPropertyRenderer { key: "Start credits"; value: list.rows.startCredits }
        SpincupDetailsCurrencyRenderer { key: "Next play-on"; price: list.rows.playon }
        SpincupDetailsPropertyRenderer { key: "Play-ons left"; value: list.rows.playonsLeft }
        SpincupDetailsPropertyRenderer { key: "Duration"; value: list.rows.duration }
        SpincupDetailsPropertyRenderer { key: "Machine"; value: list.rows.machine }
        SpincupDetailsPropertyRenderer { key: "Description"; value: list.rows.description; useTextArea: true }
    }
}
