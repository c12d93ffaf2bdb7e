#pragma once

#include "platform/device/Billing.h"
#include "platform/runtime/Scheduler.h"

#include <QPointer>

#include <map>
#include <memory>

namespace spincup::practice {

/// The desktop's store. It takes no money, but keeps the rules of one that does: what is paid for stays
/// owned, across restarts, until it is consumed. It runs on the client's event loop.
class PracticeStore final : public Billing {
public:
    enum class Step { SET_UP, PRODUCTS, PURCHASE, CONSUME, RESTORE };
    enum class Mishap {
        NONE,
        /// The step is not carried out, and the answer says so.
        FAIL,
        /// The step is carried out, but its answer waits for `resume`.
        STALL,
        /// The step is carried out, but its answer holds no records.
        EMPTY,
        /// For a purchase: the buyer backs out, or the store does not start it.
        CANCEL,
        DECLINE
    };

    static constexpr auto PAYMENT_TIME = 900ms;

    /// Becomes the billing of the current `ProcessScope`. Without a `folder` it remembers nothing.
    static PracticeStore& install(const QString& folder, const QString& secret);

    PracticeStore(const QString& folder, QString secret);

    bool isSupported() const override { return true; }
    QString notice() const override { return "Practice store: everything is free, no money is taken."; }
    void setUp(Store store, const OptionalText& publicKey) override;
    void loadProducts(const QStringList& ids) override;
    bool purchase(const StorePurchase& request) override;
    void consume(const StorePurchase& purchase) override;
    void restorePurchases() override;
    void release() override { session_.reset(); }

    /// Befalls the next request of that kind.
    void arrange(Step step, Mishap mishap) { mishaps_[step] = mishap; }
    /// Delivers the answers that have stalled.
    void resume();
    /// The product is no longer listed.
    void withdraw(const QString& id) { withdrawn_.append(id); }

    const std::vector<StorePurchase>& owned() const { return owned_; }
    /// The product of each payment since the store was made.
    const QStringList& sales() const { return sales_; }

private:
    /// An answer, which is dropped when `owner` ends.
    struct Answer {
        QPointer<const QObject> owner;
        BillingEvent event;
    };

    Mishap take(Step step);
    BillingEvent sell(StorePurchase request);
    BillingEvent takeBack(const StorePurchase& purchase);
    void send(Answer answer, Mishap mishap = Mishap::NONE, Milliseconds delay = 0ms);
    bool keep(const std::vector<StorePurchase>& owned);

    const QString path_;
    const QString secret_;
    std::vector<StorePurchase> owned_;
    QStringList sales_;
    QStringList withdrawn_;
    std::map<Step, Mishap> mishaps_;
    std::vector<Answer> stalled_;
    /// There from the set-up to the release.
    std::unique_ptr<QObject> session_;
};

} // namespace spincup::practice
