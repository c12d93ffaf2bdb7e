#include "core/SHAEncoder.h"
#include "fuzz/targets/Mutation.h"
#include "fuzz/targets/Visit.h"
#include "platform/amf/Encoding.h"
#include "practice/catalogue/Products.h"
#include "practice/shop/Items.h"
#include "practice/web/Services.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace spincup::fuzz {
namespace {

/// A target that posts to the practice back end.
class BackendTarget : public FuzzTarget {
protected:
    /// Starting a back end costs as much as hundreds of requests, so that many share one.
    Visit& visit()
    {
        constexpr int usesOfOneVisit = 2000;
        if (uses_++ % usesOfOneVisit == 0)
            visit_.emplace();
        return *visit_;
    }

private:
    std::optional<Visit> visit_;
    int uses_ = 0;
};

/// What a client sends to the game server.
class Requests final : public BackendTarget {
public:
    QByteArrayList seeds() override
    {
        Visit visit;
        visit.playThrough();
        for (QByteArray& request : visit.requests)
            request.replace(amf::encode(visit.player.login.sessionID), amf::encode(ANY_SESSION));
        return visit.requests;
    }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    {
        return mutatePacket(input, random);
    }

private:
    /// Stands for the player's session id, which is never the same twice.
    static constexpr double ANY_SESSION = 123'456'789'012'345;

    bool feed(const QByteArray& input) override
    {
        Visit& current = visit();
        const QByteArray packet =
            QByteArray(input).replace(amf::encode(ANY_SESSION), amf::encode(current.player.login.sessionID));
        const QByteArray reply = current.post(practice::Backend::TASK_PATH, packet).body;
        return reply.contains("/onResult") &&
               !reply.contains(TaskResult(TaskResult::SESSION_NOT_FOUND).description().toUtf8());
    }
};

/// A text that is checked as it stands, and then signed and sent to the purchase service.
class SignedTexts final : public BackendTarget {
public:
    QByteArrayList seeds() override
    {
        const QString item = practice::Item{practice::PRODUCTS[0].money}.id();
        const QString receipt = practice::receiptFor("7", item);
        const QJsonObject intent{{"playerid", visit().player.login.playerID}, {"product", item}};
        const QJsonObject order{{"purchaseid", ANY_PURCHASE},
                                {"itemid", item},
                                {"orderid", "7"},
                                {"json", SHAEncoder::base64Encode(receipt)},
                                {"token", practice::signReceipt(receipt, Visit::SECRET)},
                                {"message", "1:"}};
        return {textOf(intent), textOf(order), sign(textOf(intent))};
    }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    {
        return mutateQuotedText(input, random);
    }

private:
    /// Stands for the id of the purchase that was opened last.
    static constexpr auto ANY_PURCHASE = "any-purchase";

    static QByteArray textOf(const QJsonObject& object)
    {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    static QByteArray sign(const QString& text)
    {
        return SHAEncoder::kvnEncodeString(text, Visit::SECRET).toUtf8();
    }
    static OptionalText check(const QString& text)
    {
        return SHAEncoder::kvnDecodeString(text, Visit::SECRET).message;
    }

    bool feed(const QByteArray& input) override
    {
        expect(check(sign(input)) == SHAEncoder::usAsciiOnly(input), "a signed text reads back");
        const QByteArray record = sign(QByteArray(input).replace(ANY_PURCHASE, purchaseId_));
        bool isAccepted = check(input).has_value();
        for (const char* path : {"/purchase.json", "/tourneyconsume.json", "/purchasefail.json"})
            isAccepted |= post(path, record);
        return isAccepted;
    }

    bool post(const char* path, const QByteArray& record)
    {
        const OptionalText reply = check(visit().post(path, record).body);
        if (const QJsonValue id = QJsonDocument::fromJson(reply.value_or("").toUtf8())["purchaseid"];
            id.isString())
            purchaseId_ = id.toString().toUtf8();
        return reply.has_value();
    }

    QByteArray purchaseId_;
};

} // namespace

std::unique_ptr<FuzzTarget> requestTarget()
{
    return std::make_unique<Requests>();
}

std::unique_ptr<FuzzTarget> signedTextTarget()
{
    return std::make_unique<SignedTexts>();
}

} // namespace spincup::fuzz
