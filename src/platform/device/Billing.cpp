/*
 * Converts store purchases to JSON and back, with one table of text keys and members driving both
 * directions, so that a text field added there is both written and read, while the quantity is
 * handled apart.
 */
#include "platform/device/Billing.h"

#include <QJsonDocument>

namespace spincup {
namespace {

constexpr auto QUANTITY_KEY = "quantity";
constexpr std::pair<const char*, QString StorePurchase::*> TEXT_KEYS[] = {
    {"developerPayload", &StorePurchase::developerPayload},
    {"error", &StorePurchase::error},
    {"errorCode", &StorePurchase::errorCode},
    {"originalMessage", &StorePurchase::originalMessage},
    {"productId", &StorePurchase::productId},
    {"signature", &StorePurchase::signature},
    {"transactionId", &StorePurchase::transactionId},
    {"transactionReceipt", &StorePurchase::transactionReceipt},
    {"transactionState", &StorePurchase::transactionState},
};

// Nothing here fails: a missing entry or one that is no text becomes an empty text, and a quantity
// that is missing or no integer becomes 1.
StorePurchase getPurchase(const QJsonObject& object)
{
    StorePurchase purchase{.quantity = object[QUANTITY_KEY].toInt(1)};
    for (const auto& [key, field] : TEXT_KEYS)
        purchase.*field = object[key].toString();
    return purchase;
}

} // namespace

// The signature and the receipt are included, so the result is as secret as the purchase itself.
QJsonObject toJson(const StorePurchase& purchase)
{
    QJsonObject object{{QUANTITY_KEY, purchase.quantity}};
    for (const auto& [key, field] : TEXT_KEYS)
        object.insert(key, purchase.*field);
    return object;
}

QJsonArray toJson(const std::vector<StorePurchase>& purchases)
{
    QJsonArray list;
    for (const StorePurchase& purchase : purchases)
        list.append(toJson(purchase));
    return list;
}

std::vector<StorePurchase> purchasesFromJson(const QByteArray& text)
{
    // Malformed text gives a null document, whose array is empty, and so ends as an empty list.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject())
        return {getPurchase(document.object())};
    std::vector<StorePurchase> purchases;
    for (const auto& entry : document.array()) {
        if (entry.isObject())
            purchases.push_back(getPurchase(entry.toObject()));
    }
    return purchases;
}

} // namespace spincup
