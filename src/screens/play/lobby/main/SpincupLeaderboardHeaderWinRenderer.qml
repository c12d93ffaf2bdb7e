import QtQuick
import Spincup.Widgets

// How many players win a leaderboard's prize, and that prize.
Row {
    property alias winners: winnersText.text
    property alias currency: prize.currency
    property alias amountString: prize.text

    spacing: 12

    Label { id: winnersText; height: prize.height; styleName: "helvroundBoldWhite24" }
    Amount { id: prize; styleName: "helvroundBoldYellow24" }
}
