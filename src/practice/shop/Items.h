#pragma once

#include "practice/Basics.h"

#include <optional>

// What the practice store and the purchase service have agreed on.

namespace spincup::practice {

/// A product or an up-sale, as a store sells it.
struct Item {
    Money money;
    /// US cents.
    int price;

    QString currencyWord() const { return money.currency == Currency::GOLD ? "gold" : "cash"; }
    /// Such as "1500_cash_i" and "15k_cash_i".
    QString id() const;
};

std::optional<Item> findItem(const QString& id);

/// The store's word that an item has been paid for.
QString receiptFor(const QString& orderId, const QString& itemId);
QString signReceipt(const QString& receipt, const QString& secret);

} // namespace spincup::practice
