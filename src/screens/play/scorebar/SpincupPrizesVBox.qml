import QtQuick
import Spincup.Widgets

// What a prize pays: cash on the first row, gold on the second.
Column {
    property alias prizeCash: prizeCashText.text
    property alias prizeGold: prizeGoldText.text

    spacing: 2

    Amount { id: prizeCashText; currency: "CASH"; styleName: "helvroundBoldWhite18" }
    Amount { id: prizeGoldText; currency: "GOLD"; styleName: "helvroundBoldWhite18" }
}
