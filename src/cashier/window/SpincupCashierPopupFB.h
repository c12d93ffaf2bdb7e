#pragma once

#include "cashier/window/SpincupCashierPopupMC.h"
#include "popups/frame/Popup.h"

namespace spincup {

/// The cashier's window. It opens when it first has something to show: products, a text or a recovery.
class SpincupCashierPopupFB final : public Popup {
    Q_OBJECT

public:
    static constexpr int CASHIER_POPUP_WIDTH = 750;
    static constexpr int CASHIER_POPUP_HEIGHT = 465;

    /// Null until the window opens.
    SpincupCashierPopupMC* mcContent() const { return mcContent_; }
    bool isProcessing() const { return mcContent_ && !mcContent_->mcProcessingText().isEmpty(); }

    /// Only the first list that has entries counts.
    void setProductData(const PaymentProducts& products);
    /// The window closes `duration` after its latest text.
    void setProcessingText(const QString& text, Milliseconds duration,
                           SpincupCashierPopupMC::Mood mood = SpincupCashierPopupMC::Mood::NOTICE);
    void showSuccess();
    void setRecoveringText(SpincupCashierPopupMC::Action recover, const StorePurchase& purchase);

Q_SIGNALS:
    void opened();
    void confirmed(const QString& productId, bool upsale);

private:
    void popupOpen() override;
    void popupClose() override;
    /// False when there is nothing to show anything on.
    bool ensureOpen();
    void resultHandler(SpincupCashierPopupMC::Result result, const QString& productId);

    QPointer<SpincupCashierPopupMC> mcContent_;
    bool hasProducts_ = false;
};

} // namespace spincup
