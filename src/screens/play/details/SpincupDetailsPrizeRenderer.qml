import Spincup.Screens.Play
import Spincup.Widgets

// A prize: one line for each currency in which it pays.
DetailsRow {
    id: row

    required property DetailsPrize prize
    property string trophy

    key: prize.key
    picture: `ui/icons/trophy-${trophy}.png`

    Amount { width: row.valueWidth; iconSize: 26; visible: text !== ""; currency: "CASH"; text: row.prize.prizeCash }
    Amount { width: row.valueWidth; iconSize: 26; visible: text !== ""; currency: "GOLD"; text: row.prize.prizeGold }
    Amount { width: row.valueWidth; iconSize: 26; visible: text !== ""; currency: "POINTS"; text: row.prize.prizePoints }
}
