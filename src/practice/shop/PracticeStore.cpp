#include "practice/shop/PracticeStore.h"

#include "platform/runtime/ProcessScope.h"
#include "practice/Secrets.h"
#include "practice/shop/Items.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace spincup::practice {

namespace {

using enum BillingEvent::Kind;

struct Fault {
    const char* code;
    const char* message;
};

constexpr Fault CANCELLED{"1", "User canceled"};
constexpr Fault UNAVAILABLE{"2", "Store unavailable"};
constexpr Fault UNKNOWN_ITEM{"4", "Item unavailable"};
constexpr Fault ALREADY_OWNED{BillingEvent::ALREADY_OWNED, "Item already owned"};
constexpr Fault NOT_OWNED{BillingEvent::NOT_OWNED, "Item not owned"};

BillingEvent failure(BillingEvent::Kind kind, Fault fault = UNAVAILABLE)
{
    return {.kind = kind, .errorCode = fault.code, .message = fault.message};
}

BillingEvent unpaid(BillingEvent::Kind kind, Fault fault, StorePurchase request)
{
    request.errorCode = fault.code;
    request.error = fault.message;
    request.transactionState = kind == PURCHASE_CANCELLED ? "cancelled" : "failed";
    return {.kind = kind, .purchases = {request}, .errorCode = fault.code, .message = fault.message};
}

/// The cashier takes the digits of a description for the amount.
StoreProduct describe(const Item& item)
{
    const QString title = concat(item.money.count, " ", item.currencyWord());
    const AmountVO price(item.price);
    return {.id = item.id(),
            .title = title,
            .description = title + " for practice. No money is taken.",
            .kind = "consumable",
            .price = price.numberValue(),
            .priceText = "$" + price.toString(),
            .currencySymbol = "$"};
}

} // namespace

PracticeStore& PracticeStore::install(const QString& folder, const QString& secret)
{
    return ProcessScope::provide<Billing>(std::make_unique<PracticeStore>(folder, secret));
}

PracticeStore::PracticeStore(const QString& folder, QString secret)
    : path_(folder.isEmpty() ? QString() : QDir(folder).filePath("owned-purchases.json")),
      secret_(std::move(secret))
{
    if (QFile file(path_); file.exists() && file.open(QIODevice::ReadOnly))
        owned_ = purchasesFromJson(file.readAll());
}

void PracticeStore::setUp(Store, const OptionalText&)
{
    session_ = std::make_unique<QObject>();
    const Mishap mishap = take(Step::SET_UP);
    send({session_.get(), mishap == Mishap::FAIL ? failure(SETUP_FAILURE) : BillingEvent{SETUP_SUCCESS}},
         mishap);
}

void PracticeStore::loadProducts(const QStringList& ids)
{
    const Mishap mishap = take(Step::PRODUCTS);
    if (mishap == Mishap::FAIL)
        return send({session_.get(), failure(PRODUCTS_FAILED)});
    BillingEvent loaded{PRODUCTS_LOADED};
    for (const QString& id : ids) {
        const std::optional<Item> item = findItem(id);
        if (!item)
            return send({session_.get(), failure(INVALID_PRODUCT, UNKNOWN_ITEM)});
        if (!withdrawn_.contains(id))
            loaded.products.push_back(describe(*item));
    }
    send({session_.get(), loaded}, mishap);
}

bool PracticeStore::purchase(const StorePurchase& request)
{
    const Mishap mishap = take(Step::PURCHASE);
    if (!session_ || mishap == Mishap::DECLINE)
        return false;
    const BillingEvent event = mishap == Mishap::CANCEL ? unpaid(PURCHASE_CANCELLED, CANCELLED, request)
                               : mishap == Mishap::FAIL ? unpaid(PURCHASE_FAILED, UNAVAILABLE, request)
                                                        : sell(request);
    send({this, event}, mishap, PAYMENT_TIME);
    return true;
}

BillingEvent PracticeStore::sell(StorePurchase request)
{
    if (!findItem(request.productId))
        return unpaid(PURCHASE_FAILED, UNKNOWN_ITEM, request);
    if (std::ranges::count(owned_, request.productId, &StorePurchase::productId) > 0)
        return unpaid(PURCHASE_FAILED, ALREADY_OWNED, request);

    std::vector<StorePurchase> owned = owned_;
    StorePurchase& paid = owned.emplace_back(request);
    paid.transactionId = "practice." + newSecret().left(24);
    paid.transactionState = "purchased";
    paid.transactionReceipt = receiptFor(paid.transactionId, paid.productId);
    paid.signature = signReceipt(paid.transactionReceipt, secret_);
    if (!keep(owned))
        return unpaid(PURCHASE_FAILED, UNAVAILABLE, request);
    sales_.append(paid.productId);
    return {PURCHASE_SUCCESS, {paid}};
}

void PracticeStore::consume(const StorePurchase& purchase)
{
    const Mishap mishap = take(Step::CONSUME);
    send({this, !session_ || mishap == Mishap::FAIL ? failure(CONSUME_FAILED) : takeBack(purchase)}, mishap);
}

BillingEvent PracticeStore::takeBack(const StorePurchase& purchase)
{
    std::vector<StorePurchase> owned = owned_;
    if (std::erase_if(owned,
                      [&](const auto& each) { return each.transactionId == purchase.transactionId; }) == 0)
        return failure(CONSUME_FAILED, NOT_OWNED);
    return keep(owned) ? BillingEvent{CONSUME_SUCCESS, {purchase}} : failure(CONSUME_FAILED);
}

void PracticeStore::restorePurchases()
{
    const Mishap mishap = take(Step::RESTORE);
    if (mishap == Mishap::FAIL)
        return send({session_.get(), failure(RESTORE_FAILED)});
    for (const StorePurchase& purchase : owned_)
        send({session_.get(), {PURCHASE_SUCCESS, {purchase}}}, mishap);
    send({session_.get(), {RESTORE_SUCCESS}}, mishap);
}

void PracticeStore::resume()
{
    for (Answer& answer : std::exchange(stalled_, {}))
        send(std::move(answer));
}

PracticeStore::Mishap PracticeStore::take(Step step)
{
    return std::exchange(mishaps_[step], Mishap::NONE);
}

void PracticeStore::send(Answer answer, Mishap mishap, Milliseconds delay)
{
    if (mishap == Mishap::EMPTY)
        answer.event = {answer.event.kind};
    if (mishap == Mishap::STALL)
        stalled_.push_back(std::move(answer));
    else if (answer.owner)
        scheduler().after(delay, answer.owner, [this, event = answer.event] { Q_EMIT answered(event); });
}

/// Nothing changes unless it is on disk.
bool PracticeStore::keep(const std::vector<StorePurchase>& owned)
{
    if (!path_.isEmpty()) {
        QDir().mkpath(QFileInfo(path_).path());
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(QJsonDocument(toJson(owned)).toJson());
        if (!file.commit())
            return false;
    }
    owned_ = owned;
    return true;
}

} // namespace spincup::practice
