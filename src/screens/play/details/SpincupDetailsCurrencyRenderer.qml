import Spincup.Screens.Play
import Spincup.Widgets

// A key with a price.
DetailsRow {
    id: row

    required property DetailsPrice price

    Amount { width: row.valueWidth; iconSize: 26; currency: row.price.currency; text: row.price.buyinString }
}
