#pragma once

#include "platform/device/StoreRecords.h"
#include "platform/runtime/Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <vector>

namespace spincup {

/// One answer of the store.
struct BillingEvent {
    enum class Kind {
        SETUP_SUCCESS,
        SETUP_FAILURE,
        PRODUCTS_LOADED,
        PRODUCTS_FAILED,
        INVALID_PRODUCT,
        PURCHASE_CANCELLED,
        PURCHASE_FAILED,
        PURCHASE_SUCCESS,
        RESTORE_SUCCESS,
        RESTORE_FAILED,
        CONSUME_SUCCESS,
        CONSUME_FAILED
    };

    /// Error codes: a product is bought while it is still owned, or consumed while it is not.
    static constexpr auto ALREADY_OWNED = "7";
    static constexpr auto NOT_OWNED = "8";

    Kind kind;
    std::vector<StorePurchase> purchases;
    std::vector<StoreProduct> products;
    QString errorCode;
    QString message;
};

/// The store's in-app billing. There is none, by `ProcessScope::find`, until start-up provides one.
/// Each request is answered on a later turn of the loop, and only once the user is done with it.
class Billing : public QObject {
    Q_OBJECT

public:
    enum class Store { IOS, ANDROID };

    virtual bool isSupported() const = 0;
    /// What a buyer should know about this store, if anything.
    virtual QString notice() const { return {}; }

    virtual void setUp(Store store, const OptionalText& publicKey) = 0;
    virtual void loadProducts(const QStringList& ids) = 0;
    /// False when the store declines to start it, which is all the answer there is.
    virtual bool purchase(const StorePurchase& request) = 0;
    /// Ends the ownership of a paid product, so that it can be bought again.
    virtual void consume(const StorePurchase& purchase) = 0;
    /// Delivers what is paid and not consumed as purchase successes, and then the restore's own result.
    virtual void restorePurchases() = 0;
    /// Undoes the set-up. A purchase or a consume that is under way is still answered; nothing else is.
    virtual void release() = 0;

Q_SIGNALS:
    void answered(const spincup::BillingEvent& event);
};

QJsonObject toJson(const StorePurchase& purchase);
QJsonArray toJson(const std::vector<StorePurchase>& purchases);
/// Reads a list of purchases or a single one. Anything else gives none.
std::vector<StorePurchase> purchasesFromJson(const QByteArray& text);

} // namespace spincup
