/*
 * Builds the paths and bodies of the posts for an intent, a consume and a failed purchase, and
 * reads the reply to an intent. A body is a JSON object put together as text, field by field, with
 * names and texts escaped by quoted(). deviceFields() gives several fields already joined, which
 * fit into the same list as single ones. The receipt, the intent reply and the debug texts go in
 * as Base64.
 */
#include "cashier/purchase/PurchaseRecords.h"

#include "cashier/purchase/Items.h"
#include "core/SHAEncoder.h"
#include "platform/runtime/Logging.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"

#include <QJsonDocument>

#include <cmath>

namespace spincup {
namespace {

QString jsonText(const QJsonArray& list)
{
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QString quoted(const QString& text)
{
    // Leaves the escaping to the JSON writer, then cuts off the brackets of the one-element array:
    // ["a"] gives "a" with its quotes.
    return jsonText({text}).sliced(1).chopped(1);
}

/// A text that is none reads "null", with its quotes.
QString field(const QString& name, const OptionalText& text)
{
    return concat(quoted(name), ":", quoted(toText(text)));
}

QString field(const QString& name, double number)
{
    // JSON has no infinity or NaN, so such a number is written as null.
    return concat(quoted(name), ":", std::isfinite(number) ? toText(number) : "null");
}

QString deviceFields()
{
    return concat(field("deviceid", KVNExtensionServer::getDeviceId()), ", ",
                  field("email", KVNExtensionServer::getEmail()), ", ",
                  field("mac", KVNExtensionServer::getMacAddress()));
}

QString body(const QStringList& fields)
{
    return concat("{ ", fields.join(", "), " }");
}

/// Some services send their ids as numbers.
QString idIn(const QJsonValue& value)
{
    // A missing value gives an empty text, which read() refuses.
    return value.isDouble() ? toText(value.toDouble()) : value.toString();
}

// Returns nullopt_t so that read() can log the reason and leave in one statement.
std::nullopt_t dropReply(const QString& reason)
{
    Logging::error("IntentReply.read(): ", reason);
    return std::nullopt;
}

} // namespace

std::optional<IntentReply> IntentReply::read(const QString& signedText)
{
    if (signedText.isEmpty())
        return dropReply("No data from KVN gameserver, can't get purchaseid");
    const auto [text, error] = SHAEncoder::kvnDecodeString(signedText);
    if (!text)
        return dropReply(error);
    // Text that is not a JSON object gives an empty object, so both ids come out empty and the
    // reply is dropped below.
    const QJsonObject object = QJsonDocument::fromJson(text->toUtf8()).object();
    IntentReply reply{idIn(object["purchaseid"]), idIn(object["itemid"]), *text};
    if (reply.purchaseId.isEmpty() || reply.itemId.isEmpty())
        return dropReply("The reply lacks its purchaseid or itemid");
    return reply;
}

PurchaseRecord intentRecord(const StoreProduct& product)
{
    return {"/purchase.json",
            body({field("playerid", mainModel().playerID()), deviceFields(), field("product", product.id),
                  field("price", concat(product.currencySymbol, product.price))})};
}

PurchaseRecord consumeRecord(const StorePurchase& purchase, const OptionalText& storedIntent)
{
    // The currency word names the field of the amount, so "15k_cash_i" sends its amount as "cash".
    const ItemValue value = getAmountFromItemId(purchase.productId);
    return {"/tourneyconsume.json",
            body({
                deviceFields(),
                field("purchaseid", purchase.developerPayload),
                field("itemid", purchase.productId),
                field("json", SHAEncoder::base64Encode(purchase.transactionReceipt)),
                field("token", purchase.signature.isEmpty() ? OptionalText() : purchase.signature),
                field("orderid", purchase.transactionId),
                field("sessionid", mainModel().sessionID()),
                field(value.currencyWord, value.amount.cents),
                field("debug", SHAEncoder::base64Encode(storedIntent ? quoted(*storedIntent) : "null")),
            })};
}

PurchaseRecord failureRecord(const IntentReply& reply, const BillingEvent& event)
{
    // Both ids come from the intent reply, because a failed event may carry no purchase.
    return {"/purchasefail.json",
            body({
                deviceFields(),
                field("purchaseid", reply.purchaseId),
                field("itemid", reply.itemId),
                field("message", concat(event.errorCode, ":", SHAEncoder::base64Encode(reply.text))),
                field("debug", SHAEncoder::base64Encode(jsonText(toJson(event.purchases)))),
            })};
}

} // namespace spincup
