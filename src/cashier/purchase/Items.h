#pragma once

#include "core/values/Products.h"

#include <vector>

namespace spincup {

/// What a product id such as "15k_cash_i" stands for.
struct ItemValue {
    AmountVO amount;
    /// "cash" or "gold".
    QString currencyWord;

    Currency currency() const { return currencyWord == "gold" ? Currency::GOLD : Currency::CASH; }
};

ItemValue getAmountFromItemId(const QString& itemId);

using PaymentProducts = std::vector<MobilePaymentProductVO>;

/// Each item that the store has listed together with its up-sale, in the order of the item ids.
PaymentProducts formPaymentProducts();
/// All items at made-up prices, for test mode.
PaymentProducts formTestPaymentProducts();

} // namespace spincup
