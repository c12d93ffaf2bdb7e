#include "practice/shop/Items.h"

#include "platform/runtime/Text.h"
#include "practice/catalogue/Products.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

namespace spincup::practice {

QString Item::id() const
{
    const QString number = money.count < 10'000 ? toText(money.count) : concat(money.count / 1000, "k");
    return concat(number, "_", currencyWord(), "_i");
}

std::optional<Item> findItem(const QString& id)
{
    for (const Product& product : PRODUCTS) {
        for (const Item item :
             {Item{product.money, product.price}, Item{product.upsale, product.upsalePrice}}) {
            if (item.id() == id)
                return item;
        }
    }
    return std::nullopt;
}

QString receiptFor(const QString& orderId, const QString& itemId)
{
    return QJsonDocument(QJsonObject{{"orderId", orderId}, {"productId", itemId}})
        .toJson(QJsonDocument::Compact);
}

QString signReceipt(const QString& receipt, const QString& secret)
{
    return QMessageAuthenticationCode::hash(receipt.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace spincup::practice
