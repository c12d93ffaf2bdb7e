#pragma once

#include "cashier/purchase/Items.h"
#include "cashier/purchase/PurchaseRecords.h"
#include "cashier/purchase/StoredPurchases.h"
#include "platform/http/Http.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Observable.h"
#include "server/model/AbstractPM.h"
#include "server/model/AccountList.h"

#include <map>

namespace spincup {

class SpincupCashierPopupFB;

/// Drives the store's billing for one visit of the cashier after another, and carries each purchase from the
/// player's confirmation to the credit. A paid purchase is stored before anything else happens to it, and is
/// consumed only once the purchase service has taken it, so whatever goes wrong it can be finished later.
class SpincupCashierScreenPM final : public AbstractPM {
    Q_OBJECT
    /// A visit is under way.
    SPINCUP_OBSERVABLE(bool, inited, setInited, false)
    SPINCUP_OBSERVABLE(bool, isSupported, setIsSupported, false)
    SPINCUP_OBSERVABLE(bool, busyFlag, setBusyFlag, false)
    /// Every line logged, newest first.
    SPINCUP_OBSERVABLE(QString, statusText, setStatusText, {})
    /// A result or a failure has been reported.
    SPINCUP_OBSERVABLE(bool, showStatus, setShowStatus, false)
    /// An unfinished purchase is to be restored, or a restore runs. It outlasts a visit.
    SPINCUP_OBSERVABLE(bool, restoreInProgress, setRestoreInProgress, false)

public:
    SpincupCashierScreenPM();
    ~SpincupCashierScreenPM() override;

    void initService();
    void pauseService();
    void handleDestroy() override { pauseService(); }

    void postPurchaseIntentFromID(const QString& productId, bool upsale);

    bool hasOutstandingConsumes() const { return stored_.hasOutstandingConsumes(); }
    void displayRestorePurchases();
    void restorePurchases();

    /// Null between visits, and once the window has closed.
    SpincupCashierPopupFB* popup() const { return popup_.get(); }
    bool isWaitingToOpen() const;

    void log(const QString& text);

Q_SIGNALS:
    void windowOpened();

private:
    void handleFirstShow() override { log("SpincupCashierScreenPM:InitHandler()"); }
    void handleSubsequentShows() override {}

    void createPopup();
    void closePopupHandler();
    void logAndPopup(const QString& text, std::chrono::seconds duration);
    /// Ends the step that was under way with a text for the player.
    void report(const QString& text, std::chrono::seconds duration);
    void giveUpOnStore(const QString& text);

    void setUpBilling();
    void onBillingEvent(const BillingEvent& event);
    void onSetupSuccess(const BillingEvent& event);
    void onSetupFailure(const BillingEvent& event);
    void loadItemDetails();
    void onProductsLoaded(const BillingEvent& event);
    void onProductsFailed(const BillingEvent& event);
    void onInvalidProduct(const BillingEvent& event);
    void sortItemDetails(const std::vector<StoreProduct>& products);
    void offerProducts();
    void showProducts();

    void post(const PurchaseRecord& record, const QObject* owner, Http::Callback onReply);
    void postPurchaseIntent(const StoreProduct& product);
    void postPurchaseIntentComplete(const HttpReply& reply);
    void postPurchaseIntentIOErrorHandler(const HttpReply& reply);
    void startPurchase(const StorePurchase& request);
    void onPurchaseSuccess(const BillingEvent& event);
    void onPurchaseCancelled(const BillingEvent& event);
    void onPurchaseFailed(const BillingEvent& event);
    StorePurchase postPurchaseFail(const QString& status, const BillingEvent& event);

    void enqueue(const StorePurchase& purchase);
    void doConsume();
    void postPurchaseConsume(const StorePurchase& purchase);
    void consumeItem(const StorePurchase& purchase);
    void onConsumedSuccess(const BillingEvent& event);
    void onConsumeFailed(const BillingEvent& event);
    void finishPurchase(const StorePurchase& purchase);
    void failConsume(const QString& errorCode, const QString& message);

    void lookForUnfinishedPurchases();
    void onRestorePurchasesSuccess(const BillingEvent& event);
    void onRestorePurchasesFailed(const BillingEvent& event);
    void reportNothingOutstanding();

    const QString webAppUrl_;
    QPointer<Billing> billing_;
    StoredPurchases stored_;
    Owned<SpincupCashierPopupFB> popup_;
    /// Owns the posts of a visit, so that a reply that comes after leaving starts nothing.
    std::unique_ptr<QObject> visit_;
    std::optional<IntentReply> lastHttpReply_;
    /// What the store was last asked to consume. The purchase service has credited it.
    std::optional<StorePurchase> consuming_;
    /// Of the accounts, when each purchase by transaction was posted to the purchase service. The store may
    /// answer a consume late, after later purchases have been posted.
    std::map<QString, AccountList::Ticket> postedAt_;
    /// The store is being asked, without the player's doing, whether an unanswered purchase was paid.
    bool isInquiring_ = false;
    /// This visit has restored, so the server may have credited a purchase long before its consume.
    bool hasRestored_ = false;
    /// The next visit begins on the recover frame if anything is outstanding then.
    bool offersRecovery_ = false;
};

} // namespace spincup
