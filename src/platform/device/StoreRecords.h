#pragma once

#include <QString>

namespace spincup {

/// Something that the device's store sells.
struct StoreProduct {
    QString id;
    QString title;
    QString description;
    QString kind;
    double price = 0;
    QString priceText;
    QString currencySymbol;

    bool operator==(const StoreProduct&) const = default;
};

/// The store's record of one purchase. Its receipt and signature are secrets.
struct StorePurchase {
    /// The game server's id of the purchase.
    QString developerPayload;
    QString error;
    QString errorCode;
    QString originalMessage;
    QString productId;
    int quantity = 1;
    QString signature;
    QString transactionId;
    QString transactionReceipt;
    QString transactionState;
};

} // namespace spincup
