/*
 * Answers the steps of a purchase, each of which comes as a signed record and, when it succeeds,
 * is answered with another. The entry points at the end differ only in the handler that they pass
 * to `serveRecord`, which checks the signature and runs the handler within a transaction. Opening
 * a purchase stores a row whose id the later records have to name: a paid order for it is then
 * credited, while a failure is only written beside it.
 */
#include "core/SHAEncoder.h"
#include "practice/Secrets.h"
#include "practice/players/Accounts.h"
#include "practice/players/Players.h"
#include "practice/shop/Items.h"
#include "practice/web/Services.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace spincup::practice {

namespace {

/// The fields of a record whose signature has been checked.
struct Record {
    QJsonObject fields;

    // A field that is missing or is no string, such as a bare JSON number, reads as empty.
    QString operator[](const char* name) const { return fields[name].toString(); }
};

WebReply signedReply(const World& world, const QJsonObject& object)
{
    const QString text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return {HttpStatus::OK, "text/plain", SHAEncoder::kvnEncodeString(text, world.signingSecret).toUtf8()};
}

WebReply serveRecord(Backend& backend, const WebRequest& request, WebReply (*answer)(World&, const Record&))
{
    // Stands when the text does not decode with the secret. One that does, but holds no JSON
    // object, gets 400 instead.
    WebReply reply{HttpStatus::UNAUTHORIZED};
    backend.transact([&](World& world) {
        const QString signedText = QString::fromUtf8(request.body.value_or(QByteArray()));
        if (const OptionalText text = SHAEncoder::kvnDecodeString(signedText, world.signingSecret).message) {
            const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
            reply =
                document.isObject() ? answer(world, {document.object()}) : WebReply{HttpStatus::BAD_REQUEST};
        }
    });
    return reply;
}

WebReply openPurchase(World& world, const Record& intent)
{
    const PlayerId player = intent["playerid"].toLongLong();
    if (!isPlayer(world, player) || !findItem(intent["product"]))
        return {HttpStatus::NOT_FOUND};
    const QString id = newSecret().left(24);
    world.database.run("INSERT INTO purchases (id, player, item) VALUES (?, ?, ?)", id, player,
                       intent["product"]);
    return signedReply(world, {{"purchaseid", id}, {"itemid", intent["product"]}});
}

bool isPaid(const World& world, const Record& record)
{
    // The receipt is built anew from the order and item that the record names, and both the
    // record's own copy and its token have to match it.
    const QString receipt = receiptFor(record["orderid"], record["itemid"]);
    return SHAEncoder::base64Decode(record["json"]) == receipt &&
           record["token"] == signReceipt(receipt, world.signingSecret);
}

WebReply creditOrder(World& world, const Record& record)
{
    // The item has to match as well as the id, so a purchase opened for one item cannot be
    // credited as another.
    const auto player = world.database.first<PlayerId>(
        "SELECT player FROM purchases WHERE id = ? AND item = ?", record["purchaseid"], record["itemid"]);
    if (!player)
        return {HttpStatus::NOT_FOUND};
    if (!isPaid(world, record))
        return {HttpStatus::UNAUTHORIZED};
    // An insert that is ignored changes no row and credits nothing, yet the reply is the same, so
    // a client may repeat its request.
    if (world.database.run("INSERT OR IGNORE INTO orders (id, purchase) VALUES (?, ?)", record["orderid"],
                           record["purchaseid"]) > 0)
        credit(world, *player, findItem(record["itemid"]).value().money);
    return signedReply(world, {{"orderid", record["orderid"]}});
}

/// Only a note: the payment may have come before it, or may still come.
WebReply noteFailure(World& world, const Record& record)
{
    // Only what comes before the first colon is kept: "declined:code 5" is stored as "declined".
    if (world.database.run("UPDATE purchases SET failure = ? WHERE id = ?",
                           record["message"].section(':', 0, 0), record["purchaseid"]) == 0)
        return {HttpStatus::NOT_FOUND};
    return signedReply(world, {{"purchaseid", record["purchaseid"]}});
}

} // namespace

WebReply servePurchaseIntent(Backend& backend, const WebRequest& request)
{
    return serveRecord(backend, request, openPurchase);
}

WebReply servePurchaseConsume(Backend& backend, const WebRequest& request)
{
    return serveRecord(backend, request, creditOrder);
}

WebReply servePurchaseFailure(Backend& backend, const WebRequest& request)
{
    return serveRecord(backend, request, noteFailure);
}

} // namespace spincup::practice
