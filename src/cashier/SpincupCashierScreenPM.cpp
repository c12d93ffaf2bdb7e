/*
 * Takes a purchase from the player's confirmation through an intent post, the store's payment, a
 * consume post and the store's consume to the credit on the balance. The replies to those posts
 * belong to the visit, while the store's answers come through onBillingEvent and may arrive after
 * the visit has ended. initService must run first, as it creates the visit, the window and the
 * link to billing that the later steps use, and pauseService takes them down. Paid purchases wait
 * in the tourney model's queue, which is worked from its back, while stored_ keeps what a later
 * visit needs to finish them.
 */
#include "cashier/SpincupCashierScreenPM.h"

#include "cashier/window/SpincupCashierPopupFB.h"
#include "core/ISettingsSource.h"
#include "core/SHAEncoder.h"
#include "platform/runtime/Logging.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

constexpr auto NO_BILLING = "Billing is not supported on this platform.";
constexpr auto NO_PRODUCTS = "Currently no products available, please try again later";
constexpr auto NOT_STARTED = "The purchase could not be started, please try again later";
constexpr auto NO_RESULT = "The store gave no result, please come back later";

/// What only the game server's catalogue lists cannot be bought in the store.
PaymentProducts productsOnSale()
{
    PaymentProducts products;
    for (const MainModel::PaymentProduct& listed : mainModel().paymentProducts()) {
        if (const auto* product = std::get_if<MobilePaymentProductVO>(&listed))
            products.push_back(*product);
    }
    return products;
}

} // namespace

// Without the setting the address stays empty and post() is left with the bare path of the record.
SpincupCashierScreenPM::SpincupCashierScreenPM()
    : webAppUrl_(bundleSetting("rpc-server-url").value_or(QString()))
{}

// Defaulted here, where SpincupCashierPopupFB is a complete type; the header only declares it.
SpincupCashierScreenPM::~SpincupCashierScreenPM() = default;

// A visit and its window

void SpincupCashierScreenPM::initService()
{
    // A second call within a visit must not go on: a new visit_ would drop the posts that are
    // still waiting for their replies.
    if (inited())
        return;
    setInited(true);
    visit_ = std::make_unique<QObject>();
    createPopup();
    billing_ = ProcessScope::find<Billing>();
    if (!billing_)
        giveUpOnStore(concat("Browser - ", NO_BILLING));
    else if (!billing_->isSupported())
        giveUpOnStore(NO_BILLING);
    else
        setUpBilling();
}

void SpincupCashierScreenPM::pauseService()
{
    log("stopping billing service...");
    // Comes first, so that no reply to an intent or a consume starts a step while the rest is
    // taken down.
    visit_.reset();
    isInquiring_ = hasRestored_ = false;
    // The store's answer to a restore goes with the visit, so the next visit offers the recovery again.
    if (restoreInProgress()) {
        setRestoreInProgress(false);
        offersRecovery_ = true;
    }
    if (billing_)
        billing_->release();
    if (popup_)
        popup_->close();
    popup_.reset(); // one that was still waiting for products has not closed
    // From here on onPurchaseSuccess still stores and queues a late payment but no longer consumes
    // it.
    setInited(false);
    setBusyFlag(false);
}

void SpincupCashierScreenPM::createPopup()
{
    popup_ = makeOwned<SpincupCashierPopupFB>();
    popup_->setParent(this);
    connect(popup(), &SpincupCashierPopupFB::opened, this, &SpincupCashierScreenPM::windowOpened);
    connect(popup(), &SpincupCashierPopupFB::closed, this, &SpincupCashierScreenPM::closePopupHandler);
    connect(popup(), &SpincupCashierPopupFB::confirmed, this,
            &SpincupCashierScreenPM::postPurchaseIntentFromID);
    showProducts(); // those of the last visit, which spares the wait for the store
}

// False once the window is open, and also when there is none.
bool SpincupCashierScreenPM::isWaitingToOpen() const
{
    return popup_ && !popup_->isOpen();
}

void SpincupCashierScreenPM::closePopupHandler()
{
    popup_.reset();
    tourneyModel().navigateFromCashierScreen();
}

void SpincupCashierScreenPM::log(const QString& text)
{
    Logging::debug("[InApp] ", text);
    setStatusText(concat(text, "\n", statusText()));
}

void SpincupCashierScreenPM::logAndPopup(const QString& text, std::chrono::seconds duration)
{
    // Logged first and in any case, since a late answer from the store may find no window.
    log(text);
    if (popup_)
        popup_->setProcessingText(text, duration);
}

void SpincupCashierScreenPM::report(const QString& text, std::chrono::seconds duration)
{
    setBusyFlag(false);
    setShowStatus(true);
    logAndPopup(text, duration);
}

void SpincupCashierScreenPM::giveUpOnStore(const QString& text)
{
    // Also stops new purchases, as postPurchaseIntentFromID refuses while this is false. A later
    // onSetupSuccess allows them again.
    setIsSupported(false);
    report(text, 6s);
}

// The store and its products

void SpincupCashierScreenPM::setUpBilling()
{
    // For good: a purchase that the player has walked away from may still be paid.
    connect(billing_, &Billing::answered, this, &SpincupCashierScreenPM::onBillingEvent,
            Qt::UniqueConnection);
    if (KVNExtensionServer::isIOS())
        billing_->setUp(Billing::Store::IOS, std::nullopt);
    else
        billing_->setUp(Billing::Store::ANDROID, mainModel().storePublicKey());

    // Being offline does not call off the setup asked for above; the player gets a notice in place
    // of the busy state.
    if (KVNExtensionServer::isOnline())
        setBusyFlag(true);
    else
        logAndPopup("You are not connected to the net. An internet connection is needed", 6s);
}

void SpincupCashierScreenPM::onBillingEvent(const BillingEvent& event)
{
    using enum BillingEvent::Kind;
    using PM = SpincupCashierScreenPM;
    // A kind without a row makes at() throw, so a new kind needs its handler here.
    static const std::map<BillingEvent::Kind, void (PM::*)(const BillingEvent&)> handlers{
        {SETUP_SUCCESS, &PM::onSetupSuccess},
        {SETUP_FAILURE, &PM::onSetupFailure},
        {PRODUCTS_LOADED, &PM::onProductsLoaded},
        {PRODUCTS_FAILED, &PM::onProductsFailed},
        {INVALID_PRODUCT, &PM::onInvalidProduct},
        {PURCHASE_CANCELLED, &PM::onPurchaseCancelled},
        {PURCHASE_FAILED, &PM::onPurchaseFailed},
        {PURCHASE_SUCCESS, &PM::onPurchaseSuccess},
        {RESTORE_SUCCESS, &PM::onRestorePurchasesSuccess},
        {RESTORE_FAILED, &PM::onRestorePurchasesFailed},
        {CONSUME_SUCCESS, &PM::onConsumedSuccess},
        {CONSUME_FAILED, &PM::onConsumeFailed},
    };
    std::invoke(handlers.at(event.kind), this, event);
}

void SpincupCashierScreenPM::onSetupSuccess(const BillingEvent&)
{
    setIsSupported(true);
    log("Service ready.");
    loadItemDetails();
}

void SpincupCashierScreenPM::onSetupFailure(const BillingEvent&)
{
    giveUpOnStore("billing service not supported.");
}

void SpincupCashierScreenPM::loadItemDetails()
{
    log(toText(SpincupModel::allItemIds()));
    // Emptied before the store is asked, so that after a failed load createPopup finds no products
    // of an earlier one.
    mainModel().paymentProducts().clear();
    billing_->loadProducts(SpincupModel::allItemIds());
}

void SpincupCashierScreenPM::onProductsLoaded(const BillingEvent& event)
{
    // Must come first: offerProducts builds its pairs from the details that are stored here.
    sortItemDetails(event.products);
    offerProducts();
    lookForUnfinishedPurchases();
}

void SpincupCashierScreenPM::onProductsFailed(const BillingEvent& event)
{
    giveUpOnStore("Failed loading details: products:failed/" + event.message);
}

void SpincupCashierScreenPM::onInvalidProduct(const BillingEvent& event)
{
    giveUpOnStore(concat("Failed getting product: ", event.errorCode, "/", event.message));
}

void SpincupCashierScreenPM::sortItemDetails(const std::vector<StoreProduct>& products)
{
    // An id that is not among the item ids counts as an up-sale, whatever it is.
    std::vector<StoreProduct> items;
    std::vector<StoreProduct> upsales;
    for (const StoreProduct& each : products) {
        log(concat(each.id, ", ", each.title, ", ", each.description, ", ", each.kind, ", ", each.price));
        (SpincupModel::itemIds().contains(each.id) ? items : upsales).push_back(each);
    }
    tourneyModel().setItemDetails(std::move(items));
    tourneyModel().setUpsaleDetails(std::move(upsales));
}

void SpincupCashierScreenPM::offerProducts()
{
    PaymentProducts products = formPaymentProducts();
    // Made-up prices stand in only when the store gave no complete pair, so the two kinds are not
    // mixed in one list.
    if (products.empty() && mainModel().testMode())
        products = formTestPaymentProducts();
    if (products.empty())
        return logAndPopup(NO_PRODUCTS, 6s);
    mainModel().paymentProducts().assign({products.begin(), products.end()});
    showProducts();
}

void SpincupCashierScreenPM::showProducts()
{
    if (!popup_)
        return;
    popup_->setProductData(productsOnSale());
    // Worked out afresh from the store's details, because the list on sale may hold test products,
    // for which disableOnIOS is not to be called.
    const bool areFromStore = !formPaymentProducts().empty();
    if (areFromStore && KVNExtensionServer::isIOS() && popup_->mcContent())
        popup_->mcContent()->disableOnIOS();
}

// From the confirmation to the payment

void SpincupCashierScreenPM::post(const PurchaseRecord& record, const QObject* owner, Http::Callback onReply)
{
    const QString address = webAppUrl_ + record.path;
    log("Posting to : " + address);
    // The owner decides how long a reply is wanted: visit_ for the intent and the consume, this
    // for the report of a failure, which is to outlast the visit.
    Http::post(address, SHAEncoder::kvnEncodeString(record.body), owner, std::move(onReply));
}

void SpincupCashierScreenPM::postPurchaseIntentFromID(const QString& productId, bool upsale)
{
    if (!inited() || !tourneyModel().itemDetails() || !isSupported())
        log(concat("Wait for itemDetails to finish loading, isSupported:", isSupported()));
    else if (const auto product = tourneyModel().getItemDetails(productId, upsale))
        return postPurchaseIntent(*product);
    // Reached both when the store is not ready and when it is but has no details for this id.
    report(NO_PRODUCTS, 6s);
}

void SpincupCashierScreenPM::postPurchaseIntent(const StoreProduct& product)
{
    setBusyFlag(true);
    // The visit exists here, as postPurchaseIntentFromID has checked inited().
    post(intentRecord(product), visit_.get(), [this](const HttpReply& reply) {
        reply.ok() ? postPurchaseIntentComplete(reply) : postPurchaseIntentIOErrorHandler(reply);
    });
}

void SpincupCashierScreenPM::postPurchaseIntentComplete(const HttpReply& reply)
{
    const auto intent = IntentReply::read(reply.text());
    if (!intent)
        return report(NOT_STARTED, 6s);
    // Kept for postPurchaseFail, which tells the purchase service which intent came to nothing.
    lastHttpReply_ = intent;
    // The purchase id travels as the developer payload, from which consumeRecord later takes its
    // "purchaseid".
    startPurchase({.developerPayload = intent->purchaseId, .productId = intent->itemId});
}

void SpincupCashierScreenPM::postPurchaseIntentIOErrorHandler(const HttpReply& reply)
{
    log("errorEvent " + reply.errorText);
    report(NOT_STARTED, 6s);
}

void SpincupCashierScreenPM::startPurchase(const StorePurchase& request)
{
    // An inquiry that is still open would make onPurchaseSuccess take this payment for a restored
    // one and postpone its consume.
    isInquiring_ = false;
    // Recorded before the store is called, so that the intent is on record whenever the answer
    // comes.
    stored_.recordIntent(request);
    if (billing_->purchase(request))
        return;
    stored_.recordUnpaid(StoredPurchases::STATUS_STORE_NOT_CALLED);
    report(NOT_STARTED, 6s);
}

void SpincupCashierScreenPM::onPurchaseSuccess(const BillingEvent& event)
{
    for (const StorePurchase& purchase : event.purchases) {
        log(concat("purchased ", purchase.productId, ", ", purchase.transactionState));
        // Stored and queued before any check below, so that a payment is kept even if the visit is
        // over or a restore is running.
        enqueue(stored_.recordPaid(purchase));
        offersRecovery_ = true;
    }
    if (!inited() || restoreInProgress() || isInquiring_)
        return log(
            "purchase is part of restore process, postpone consumption until restore completion triggered");
    // The store reported a success but named no purchase, so there is nothing to consume.
    if (event.purchases.empty())
        return report(NO_RESULT, 6s);
    setBusyFlag(false);
    doConsume();
}

void SpincupCashierScreenPM::onPurchaseCancelled(const BillingEvent& event)
{
    const StorePurchase record = postPurchaseFail(StoredPurchases::STATUS_PURCHASE_CANCELLED, event);
    report("Cancelled purchase, reason:" + record.transactionState, 5s);
}

void SpincupCashierScreenPM::onPurchaseFailed(const BillingEvent& event)
{
    log(concat("purchase failed: ", event.message, ", ", event.errorCode));
    // A product that is already owned has been paid for and not yet consumed. It is therefore not
    // recorded as unpaid but restored, which leads to its consume; between visits it is only
    // logged.
    if (event.errorCode != BillingEvent::ALREADY_OWNED) {
        const StorePurchase record = postPurchaseFail(StoredPurchases::STATUS_PURCHASE_FAILED, event);
        report(concat("Failure purchasing '", record.error, "', reason:", record.errorCode), 5s);
    } else if (inited()) {
        setBusyFlag(false);
        setShowStatus(true);
        restorePurchases();
    }
}

StorePurchase SpincupCashierScreenPM::postPurchaseFail(const QString& status, const BillingEvent& event)
{
    // Only the first purchase of the event is recorded. An event without one gives the caller an
    // empty record for its text.
    const auto record = event.purchases.empty() ? std::nullopt : std::optional(event.purchases.front());
    stored_.recordUnpaid(status, record);
    // Without an intent reply in this run there are no ids to report, so nothing is posted.
    if (lastHttpReply_)
        post(failureRecord(*lastHttpReply_, event), this, [](const HttpReply&) {});
    return record.value_or(StorePurchase());
}

// From the payment to the credit

void SpincupCashierScreenPM::enqueue(const StorePurchase& purchase)
{
    std::vector<StorePurchase>& queue = tourneyModel().myPurchases();
    // A restore makes the store name purchases that restorePurchases has already queued; a second
    // entry would be consumed twice.
    if (std::ranges::find(queue, purchase.transactionId, &StorePurchase::transactionId) == queue.end())
        queue.push_back(purchase);
}

void SpincupCashierScreenPM::doConsume()
{
    std::vector<StorePurchase>& queue = tourneyModel().myPurchases();
    log(concat("purchases to consume: ", queue.size()));
    if (queue.empty())
        return reportNothingOutstanding();
    // One purchase is taken for each call and the others stay queued: C, B, A gives A and leaves
    // C, B.
    const StorePurchase purchase = std::move(queue.back());
    queue.pop_back();
    // Set before the outcome is known, so that a consume cut short by leaving is offered again on
    // the next visit.
    offersRecovery_ = true;
    stored_.recordConsuming();
    postPurchaseConsume(purchase);
}

void SpincupCashierScreenPM::postPurchaseConsume(const StorePurchase& purchase)
{
    // The ticket is drawn before the request leaves, since the server may credit the purchase at
    // any time after that.
    postedAt_[purchase.transactionId] = mainModel().accounts()->ask();
    // The reply works on its own copy of the purchase, which has left the queue and whose original
    // in doConsume is gone by then. Only a good reply leads to the store's consume, so a refused
    // purchase stays owned and can be restored.
    post(consumeRecord(purchase, stored_.intentText()), visit_.get(),
         [this, purchase](const HttpReply& reply) {
             reply.ok() ? consumeItem(purchase) : failConsume(toText(reply.status), reply.errorText);
         });
}

void SpincupCashierScreenPM::consumeItem(const StorePurchase& purchase)
{
    // Noted before the store is asked, because onConsumeFailed needs it to finish a purchase that
    // is no longer owned.
    consuming_ = purchase;
    billing_->consume(purchase);
}

void SpincupCashierScreenPM::onConsumedSuccess(const BillingEvent& event)
{
    if (event.purchases.empty())
        return report(NO_RESULT, 6s);
    const StorePurchase& purchase = event.purchases.front();
    // The credit is read from the product id, as "cash" or "gold" with its amount, and not from
    // the price paid.
    const ItemValue value = getAmountFromItemId(purchase.productId);
    // One that this run never posted is older than any read.
    const auto posted = postedAt_.find(purchase.transactionId);
    mainModel().accounts()->applyChange(value.currency(), value.amount,
                                        posted == postedAt_.end() ? 0 : posted->second);
    // Comes after the credit, because it erases the ticket that the iterator above points to.
    finishPurchase(purchase);
}

void SpincupCashierScreenPM::onConsumeFailed(const BillingEvent& event)
{
    // An earlier consume went through unheard. Asking again would be refused for ever.
    if (event.errorCode == BillingEvent::NOT_OWNED && consuming_)
        finishPurchase(*consuming_);
    else
        failConsume(event.errorCode, event.message);
}

void SpincupCashierScreenPM::finishPurchase(const StorePurchase& purchase)
{
    stored_.recordConsumed(purchase);
    postedAt_.erase(purchase.transactionId);
    // doConsume has taken this purchase out already, but the store may have named it again since
    // then and had it queued anew.
    std::erase_if(tourneyModel().myPurchases(),
                  [&](const StorePurchase& each) { return each.transactionId == purchase.transactionId; });
    // The balance shown may have held this purchase already.
    if ((hasRestored_ || !inited()) && mainModel().isLoggedIn())
        GetAccountEvent(getAmountFromItemId(purchase.productId).currency()).dispatch();
    setBusyFlag(false);
    setShowStatus(true);
    if (popup_)
        popup_->showSuccess();
}

void SpincupCashierScreenPM::failConsume(const QString& errorCode, const QString& message)
{
    stored_.recordConsumeFailed();
    // offersRecovery_ is still set from doConsume, so the next visit can offer this purchase
    // again.
    giveUpOnStore(concat("Consume failed:", errorCode, "/", message));
}

// Purchases that were left unfinished

void SpincupCashierScreenPM::lookForUnfinishedPurchases()
{
    // A purchase known to be unfinished goes to the recover frame at once. One that merely had no
    // answer first makes the store say, without a word to the player, whether it was paid.
    if (restoreInProgress() || (offersRecovery_ && hasOutstandingConsumes())) {
        displayRestorePurchases();
    } else if (!stored_.unanswered().empty()) {
        // Set before asking, as the answers are read by this flag: payments are then stored and
        // queued but not consumed.
        isInquiring_ = true;
        billing_->restorePurchases();
    }
}

void SpincupCashierScreenPM::displayRestorePurchases()
{
    log("display outstanding purchases");
    // Offered once. The flag returns when a purchase is paid, a consume begins, a restore fails or
    // a visit ends during a restore.
    offersRecovery_ = false;
    const auto purchase = stored_.getSavedPurchase();
    if (!purchase)
        reportNothingOutstanding();
    else if (popup_)
        popup_->setRecoveringText(guarded(this, [this] { restorePurchases(); }), *purchase);
}

void SpincupCashierScreenPM::restorePurchases()
{
    if (!inited() || !billing_)
        return;
    log("restorePurchases...");
    // Raised before the store is asked, so that payments it names wait in the queue until
    // onRestorePurchasesSuccess starts the consume.
    setRestoreInProgress(true);
    isInquiring_ = false;
    hasRestored_ = true;
    // The oldest is the one that the recover frame shows, so it goes where the next consume takes from.
    const std::vector<StorePurchase> outstanding = stored_.outstanding();
    // Outstanding A, B, C is queued as C, B, A, and doConsume takes A from the back.
    tourneyModel().myPurchases().assign(outstanding.rbegin(), outstanding.rend());
    billing_->restorePurchases();
}

void SpincupCashierScreenPM::onRestorePurchasesSuccess(const BillingEvent&)
{
    const bool wasInquiry = std::exchange(isInquiring_, false);
    // A restore that the player asked for goes on to consume. An inquiry only shows the recover
    // frame, and only if onPurchaseSuccess has meanwhile set offersRecovery_. After a visit
    // neither flag is set, so a late answer starts nothing.
    if (restoreInProgress()) {
        setRestoreInProgress(false);
        doConsume();
    } else if (wasInquiry && offersRecovery_ && hasOutstandingConsumes()) {
        displayRestorePurchases();
    }
}

void SpincupCashierScreenPM::onRestorePurchasesFailed(const BillingEvent&)
{
    // Read before it is cleared, because a failed inquiry must stay silent: the player never asked
    // for it.
    const bool wasAskedFor = restoreInProgress();
    setRestoreInProgress(false);
    isInquiring_ = false;
    offersRecovery_ = true;
    if (wasAskedFor && popup_ && popup_->isProcessing())
        report(NO_RESULT, 6s);
}

/// Also ends a status that has lost its purchase, which would lead here after every login.
void SpincupCashierScreenPM::reportNothingOutstanding()
{
    // Cleared here too, since displayRestorePurchases can arrive with the flag still raised.
    setRestoreInProgress(false);
    if (hasOutstandingConsumes() && stored_.outstanding().empty())
        stored_.recordConsumed({});
    logAndPopup("no outstanding purchases", 4s);
}

} // namespace spincup
