/*
 * Drives the practice shop's backend through signed web posts and checks what is credited and what
 * is refused. A JSON record is signed and served; the signed reply to an intent is decoded and,
 * once order, receipt and token are added, becomes the record to consume. The fixture logs its
 * player in first, because an intent carries the id from that login.
 */
#include "Shopper.h"

#include "core/SHAEncoder.h"
#include "practice/shop/Items.h"
#include "support/practice/TaskCaller.h"

#include <QJsonDocument>

namespace spincup {
namespace {

class PurchaseServiceTest : public ScopedTest {
protected:
    static constexpr auto SECRET = PracticeStandIn::SECRET;

    PurchaseServiceTest() { player.logIn("device-1", "Tester"); }

    practice::WebReply post(const QString& path, const QJsonObject& record, const QString& secret = SECRET)
    {
        const QString body = QJsonDocument(record).toJson(QJsonDocument::Compact);
        return backend.serve({QUrl(path), SHAEncoder::kvnEncodeString(body, secret).toUtf8()});
    }

    QJsonObject intent(const QString& item)
    {
        return {{"playerid", toText(player.login.playerID)}, {"product", item}};
    }

    // Opens a new intent with each call and extends the server's reply, so the fields set by the
    // server stay in the record. A reply that does not verify has no message, and `value()` then
    // ends the test. The receipt travels as base64, but the token signs its plain text.
    QJsonObject paidRecord(const QString& item, const QString& order)
    {
        const auto reply = SHAEncoder::kvnDecodeString(post(INTENT_POST, intent(item)).body, SECRET);
        QJsonObject record = QJsonDocument::fromJson(reply.message.value().toUtf8()).object();
        const QString receipt = practice::receiptFor(order, item);
        record.insert("orderid", order);
        record.insert("json", SHAEncoder::base64Encode(receipt));
        record.insert("token", practice::signReceipt(receipt, SECRET));
        return record;
    }

    double balance(Currency currency = Currency::GOLD) { return player.balance(currency).numberValue(); }

    // Must stay above `player`, which is built on it and destroyed before it.
    practice::Backend backend{PracticeStandIn::defaultOptions()};
    TaskCaller player{backend};
};

TEST_F(PurchaseServiceTest, EachItemIsCreditedOnceAtTheCataloguesAmountAndNoFailureUndoesIt)
{
    for (const QString& item : SpincupModel::allItemIds()) {
        const ItemValue value = getAmountFromItemId(item);
        const double before = balance(value.currency());
        QJsonObject record = paidRecord(item, "order-" + item);
        // An amount claimed by the post must have no effect; the expected credit comes from the
        // catalogue.
        record.insert(value.currencyWord, 999'999'999);
        for (const char* path : {FAILURE_POST, CONSUME_POST, CONSUME_POST, FAILURE_POST, CONSUME_POST})
            EXPECT_EQ(post(path, record).status, 200);
        // A new intent with an order id already used is also answered 200, but must not credit
        // again.
        EXPECT_EQ(post(CONSUME_POST, paidRecord(item, "order-" + item)).status, 200);
        EXPECT_EQ(balance(value.currency()) - before, value.amount.numberValue()) << qPrintable(item);
    }
}

TEST_F(PurchaseServiceTest, WhatIsUnsignedUnknownOrUnpaidIsRefused)
{
    const double before = balance();
    const QJsonObject record = paidRecord("15_gold_i", "order");
    for (const char* path : {INTENT_POST, CONSUME_POST, FAILURE_POST})
        EXPECT_EQ(post(path, record, "guess").status, 401);
    EXPECT_EQ(post(INTENT_POST, intent("999k_gold_i")).status, 404);
    EXPECT_EQ(post(INTENT_POST, {{"playerid", "1"}, {"product", "15_gold_i"}}).status, 404);

    // Each row changes one field, and the post itself is signed with the right secret, so the
    // status answers that field. With orderid `other`, for example, the receipt still names
    // `order`.
    const std::tuple<const char*, const char*, int> forgeries[] = {{"purchaseid", "other", 404},
                                                                   {"itemid", "900_gold_i", 404},
                                                                   {"orderid", "other", 401},
                                                                   {"token", "null", 401},
                                                                   {"json", "", 401}};
    for (const auto& [field, value, status] : forgeries) {
        QJsonObject forged = record;
        forged.insert(field, value);
        EXPECT_EQ(post(CONSUME_POST, forged).status, status) << field;
    }
    EXPECT_EQ(balance(), before);
}

} // namespace
} // namespace spincup
