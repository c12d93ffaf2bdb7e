/*
 * Keeps the course of purchases in local preferences, so that a restart can pick it up. A request
 * joins the unanswered list, a payment moves it to the paid list, and its consume takes it out of
 * there. The last-purchase key holds a single record or a list of paid ones, and only the status
 * key tells which reading is right. While paid purchases are outstanding those two keys belong to
 * them, so new requests and unpaid endings change only the unanswered list.
 */
#include "cashier/purchase/StoredPurchases.h"

#include "platform/device/Billing.h"
#include "platform/storage/LocalStore.h"

#include <QJsonDocument>

namespace spincup {
namespace {

/// Not every store hands the id back. Then it is that of the latest intent for the same product.
QString purchaseIdOf(const StorePurchase& purchase, const std::vector<StorePurchase>& intents)
{
    // The id that the store hands back counts only if it is one of an unanswered intent.
    if (std::ranges::count(intents, purchase.developerPayload, &StorePurchase::developerPayload) > 0)
        return purchase.developerPayload;
    // Searched from the back: with intents A for p1, B for p2 and C for p1, a payment for p1
    // without an id gets that of C.
    const auto latest =
        std::ranges::find(intents.rbegin(), intents.rend(), purchase.productId, &StorePurchase::productId);
    return (latest == intents.rend() ? purchase : *latest).developerPayload;
}

} // namespace

StoredPurchases::StoredPurchases() : preferences_(LocalStore::preferences()) {}

std::vector<StorePurchase> StoredPurchases::read(const QString& key) const
{
    return purchasesFromJson(preferences_.text(key).value_or(QString()).toUtf8());
}

// Takes one record or a list of them. As a private template that is used only in this file, it can
// have its body here.
void StoredPurchases::write(const QString& key, const auto& purchases)
{
    preferences_.set(key, QString(QJsonDocument(toJson(purchases)).toJson(QJsonDocument::Compact)));
}

OptionalText StoredPurchases::status() const
{
    return preferences_.text(LAST_PURCHASE_INTENT_STATUS_VAR);
}

void StoredPurchases::setStatus(const QString& status)
{
    preferences_.set(LAST_PURCHASE_INTENT_STATUS_VAR, status);
}

OptionalText StoredPurchases::intentText() const
{
    return preferences_.text(LAST_PURCHASE_INTENT_VAR);
}

bool StoredPurchases::hasOutstandingConsumes() const
{
    const OptionalText now = status();
    return now == STATUS_PURCHASED || now == STATUS_CONSUMING || now == STATUS_CONSUME_FAILED;
}

// Whatever the status says, this is the first record under the key, so the oldest when several are
// paid.
std::optional<StorePurchase> StoredPurchases::getSavedPurchase() const
{
    const std::vector<StorePurchase> saved = read(LAST_PURCHASE_INTENT_VAR);
    return saved.empty() ? std::nullopt : std::optional(saved.front());
}

std::vector<StorePurchase> StoredPurchases::outstanding() const
{
    // The last consumed purchase stays under the key, so without this test it would count as
    // unpaid work again.
    if (!hasOutstandingConsumes())
        return {};
    std::vector<StorePurchase> paid = read(LAST_PURCHASE_INTENT_VAR);
    // The status is written first, so after a crash it may stand beside the bare intent.
    std::erase_if(paid, [](const StorePurchase& each) { return each.transactionId.isEmpty(); });
    return paid;
}

std::vector<StorePurchase> StoredPurchases::unanswered() const
{
    return read(UNANSWERED_PURCHASE_INTENT_VAR);
}

void StoredPurchases::recordIntent(const StorePurchase& request)
{
    std::vector<StorePurchase> intents = unanswered();
    intents.push_back(request);
    write(UNANSWERED_PURCHASE_INTENT_VAR, intents);
    // Overwriting the key now would lose purchases that are paid but not consumed; the request is
    // already in the unanswered list.
    if (!outstanding().empty())
        return;
    write(LAST_PURCHASE_INTENT_VAR, request);
    setStatus(STATUS_PROCESSING);
}

void StoredPurchases::recordUnpaid(const QString& status, const std::optional<StorePurchase>& record)
{
    if (std::vector<StorePurchase> intents = unanswered(); !intents.empty()) {
        // The newest intent is the one that has ended. Older ones stay.
        intents.pop_back();
        write(UNANSWERED_PURCHASE_INTENT_VAR, intents);
    }
    if (!outstanding().empty())
        return;
    setStatus(status);
    if (record)
        write(LAST_PURCHASE_INTENT_VAR, *record);
}

StorePurchase StoredPurchases::recordPaid(StorePurchase purchase)
{
    std::vector<StorePurchase> paid = outstanding();
    const auto known = std::ranges::find(paid, purchase.transactionId, &StorePurchase::transactionId);
    // A repeated transaction gives the stored copy, with the purchase id that it was first given.
    if (known != paid.end())
        return *known;

    std::vector<StorePurchase> intents = unanswered();
    // Has to come before the intents for this product are erased below, as the id is looked up
    // among them.
    purchase.developerPayload = purchaseIdOf(purchase, intents);
    paid.push_back(purchase);
    setStatus(STATUS_PURCHASED);
    write(LAST_PURCHASE_INTENT_VAR, paid);
    std::erase_if(intents, [&](const StorePurchase& each) { return each.productId == purchase.productId; });
    // Written after the paid list, so a crash in between leaves the purchase in both lists and not
    // in neither.
    write(UNANSWERED_PURCHASE_INTENT_VAR, intents);
    return purchase;
}

void StoredPurchases::recordConsumeFailed()
{
    // A failure that is reported after the last consume leaves the status as it is.
    if (hasOutstandingConsumes())
        setStatus(STATUS_CONSUME_FAILED);
}

void StoredPurchases::recordConsumed(const StorePurchase& purchase)
{
    std::vector<StorePurchase> left = outstanding();
    std::erase_if(left,
                  [&](const StorePurchase& each) { return each.transactionId == purchase.transactionId; });
    if (!left.empty())
        write(LAST_PURCHASE_INTENT_VAR, left);
    // With T1 and T2 paid, consuming T1 stores T2 alone and goes back to "purchased"; consuming T2
    // then gives "consumed" and leaves its record in place.
    setStatus(left.empty() ? STATUS_CONSUMED : STATUS_PURCHASED);
}

} // namespace spincup
