#include "cashier/purchase/StoredPurchases.h"

#include "platform/device/Billing.h"
#include "platform/storage/LocalStore.h"

#include <QJsonDocument>

namespace spincup {
namespace {

std::optional<StorePurchase> firstOf(const std::vector<StorePurchase>& purchases)
{
    return purchases.empty() ? std::nullopt : std::optional(purchases.front());
}

} // namespace

StoredPurchases::StoredPurchases() : preferences_(LocalStore::preferences()) {}

std::vector<StorePurchase> StoredPurchases::read(const QString& key) const
{
    return purchasesFromJson(preferences_.text(key).value_or(QString()).toUtf8());
}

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

std::optional<StorePurchase> StoredPurchases::getSavedPurchase() const
{
    return firstOf(read(LAST_PURCHASE_INTENT_VAR));
}

std::vector<StorePurchase> StoredPurchases::outstanding() const
{
    if (!hasOutstandingConsumes())
        return {};
    std::vector<StorePurchase> paid = read(LAST_PURCHASE_INTENT_VAR);
    // The status is written first, so after a crash it may stand beside the bare intent.
    std::erase_if(paid, [](const StorePurchase& each) { return each.transactionId.isEmpty(); });
    return paid;
}

std::optional<StorePurchase> StoredPurchases::unanswered() const
{
    return firstOf(read(UNANSWERED_PURCHASE_INTENT_VAR));
}

void StoredPurchases::recordIntent(const StorePurchase& request)
{
    write(UNANSWERED_PURCHASE_INTENT_VAR, request);
    if (!outstanding().empty())
        return;
    write(LAST_PURCHASE_INTENT_VAR, request);
    setStatus(STATUS_PROCESSING);
}

void StoredPurchases::recordUnpaid(const QString& status, const std::optional<StorePurchase>& record)
{
    preferences_.remove(UNANSWERED_PURCHASE_INTENT_VAR);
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
    if (known != paid.end())
        return *known;

    const auto intent = unanswered();
    const bool answersIntent = intent && intent->productId == purchase.productId;
    if (answersIntent)
        purchase.developerPayload = intent->developerPayload;
    paid.push_back(purchase);
    setStatus(STATUS_PURCHASED);
    write(LAST_PURCHASE_INTENT_VAR, paid);
    if (answersIntent)
        preferences_.remove(UNANSWERED_PURCHASE_INTENT_VAR);
    return purchase;
}

void StoredPurchases::recordConsumeFailed()
{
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
    setStatus(left.empty() ? STATUS_CONSUMED : STATUS_PURCHASED);
}

} // namespace spincup
