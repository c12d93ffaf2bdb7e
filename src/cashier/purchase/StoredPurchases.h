#pragma once

#include "platform/device/StoreRecords.h"
#include "platform/runtime/Text.h"

#include <vector>

namespace spincup {

class LocalStore;

/// What the device remembers of its purchases across restarts: the last one, or all that are paid and not yet
/// consumed. Nothing but its consume takes a paid purchase out.
class StoredPurchases {
public:
    static constexpr auto LAST_PURCHASE_INTENT_VAR = "lastPurchaseIntent";
    static constexpr auto LAST_PURCHASE_INTENT_STATUS_VAR = "lastPurchaseIntentStatus";
    /// Kept apart, since paid purchases may be holding the other two keys.
    static constexpr auto UNANSWERED_PURCHASE_INTENT_VAR = "unansweredPurchaseIntent";

    static constexpr auto STATUS_PROCESSING = "processing";
    static constexpr auto STATUS_STORE_NOT_CALLED = "store-not-called";
    static constexpr auto STATUS_PURCHASED = "purchased";
    static constexpr auto STATUS_CONSUMING = "consuming";
    static constexpr auto STATUS_CONSUMED = "consumed";
    static constexpr auto STATUS_CONSUME_FAILED = "consume-failed";
    static constexpr auto STATUS_PURCHASE_CANCELLED = "purchase-cancelled";
    static constexpr auto STATUS_PURCHASE_FAILED = "purchase-failed";

    StoredPurchases();

    OptionalText status() const;
    OptionalText intentText() const;
    bool hasOutstandingConsumes() const;
    std::optional<StorePurchase> getSavedPurchase() const;
    /// Paid and not yet consumed, oldest first.
    std::vector<StorePurchase> outstanding() const;
    /// What the store was asked for without saying how that ended, oldest first. Each may have been paid.
    std::vector<StorePurchase> unanswered() const;

    void recordIntent(const StorePurchase& request);
    /// The latest purchase has ended, with that `status`, before any payment.
    void recordUnpaid(const QString& status, const std::optional<StorePurchase>& record = {});
    /// Gives the purchase as it is stored: under the purchase id of its intent, and once however often it
    /// comes.
    StorePurchase recordPaid(StorePurchase purchase);
    void recordConsuming() { setStatus(STATUS_CONSUMING); }
    void recordConsumeFailed();
    void recordConsumed(const StorePurchase& purchase);

private:
    std::vector<StorePurchase> read(const QString& key) const;
    void write(const QString& key, const auto& purchases);
    void setStatus(const QString& status);

    LocalStore& preferences_;
};

} // namespace spincup
