/*
 * Reads amount and currency from product ids and pairs items with up-sales by their position in
 * two id lists. formPaymentProducts adds the store's prices and leaves out a pair if either half
 * is not listed, while formTestPaymentProducts prices them all itself.
 */
#include "cashier/purchase/Items.h"

#include "tournament/model/SpincupModel.h"

#include <QRegularExpression>

namespace spincup {
namespace {

/// The items with their up-sales, as yet without prices and titles.
PaymentProducts itemPairs()
{
    const QStringList upsaleIds = SpincupModel::upsaleItemIds();
    PaymentProducts pairs;
    for (const QString& id : SpincupModel::itemIds()) {
        // The pairs made so far give this item's index, so the up-sale list needs the same order
        // and at least the same length.
        const QString& upsaleId = upsaleIds.at(std::ssize(pairs));
        const ItemValue value = getAmountFromItemId(id);
        pairs.push_back({.id = id,
                         .idUpsale = upsaleId,
                         .virtualAmount = toText(value.amount.cents),
                         .virtualUpsaleAmount = toText(getAmountFromItemId(upsaleId).amount.cents),
                         .virtualCurrency = value.currencyWord});
    }
    return pairs;
}

} // namespace

ItemValue getAmountFromItemId(const QString& itemId)
{
    QString number = itemId.section('_', 0, 0);
    // For "15k_cash_i" the first section "15k" becomes "15000". A lone "k" stays as it is.
    if (number.size() > 1 && number.endsWith('k'))
        number = number.chopped(1) + "000";
    return {AmountVO::parse(number), itemId.section('_', 1, 1)};
}

PaymentProducts formPaymentProducts()
{
    PaymentProducts products;
    for (MobilePaymentProductVO& product : itemPairs()) {
        auto regular = tourneyModel().getItemDetails(product.id, false);
        const auto upsale = tourneyModel().getItemDetails(product.idUpsale, true);
        if (!regular || !upsale)
            continue;
        product.priceAmount = regular->priceText;
        product.priceUpsaleAmount = upsale->priceText;
        product.titel = regular->description.remove(QRegularExpression("[^0-9]"));
        products.push_back(std::move(product));
    }
    return products;
}

PaymentProducts formTestPaymentProducts()
{
    PaymentProducts products = itemPairs();
    // The price runs on across the pairs: $0 and $1 for the first, $2 and $3 for the second.
    for (int price = 0; MobilePaymentProductVO & product : products) {
        product.priceAmount = concat("$", price++);
        product.priceUpsaleAmount = concat("$", price++);
        product.titel = "item:" + product.id;
    }
    return products;
}

} // namespace spincup
