#pragma once

#include "platform/device/Billing.h"

// What the client tells the purchase service, byte for byte, and the one reply that it reads.

namespace spincup {

/// A record before it is signed.
struct PurchaseRecord {
    QString path;
    QString body;
};

/// The service's answer to an intent record: what the store is to sell, and under which id.
struct IntentReply {
    QString purchaseId;
    QString itemId;
    /// The whole reply, decoded.
    QString text;

    /// Logs why, and gives none, unless the reply is signed and holds both ids.
    static std::optional<IntentReply> read(const QString& signedText);
};

PurchaseRecord intentRecord(const StoreProduct& product);
/// `storedIntent` is passed on for the service's diagnostics.
PurchaseRecord consumeRecord(const StorePurchase& purchase, const OptionalText& storedIntent);
PurchaseRecord failureRecord(const IntentReply& reply, const BillingEvent& event);

} // namespace spincup
