/*
 * Opens the cashier window on demand and passes what it is to show to the clip inside. Products,
 * texts and recoveries each go through ensureOpen() first, since the clip exists only once
 * popupOpen() has run. The player's choice comes back through resultHandler(), which closes the
 * window or emits confirmed(). Each processing text also sets the timer that closes the window.
 */
#include "cashier/window/SpincupCashierPopupFB.h"

#include "core/AudioController.h"
#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

namespace spincup {
namespace {

constexpr auto OPEN_SOUND = "ui/sounds/cashier_open.ogg";
constexpr auto SUCCESS_SOUND = "ui/sounds/cashier_success.ogg";

/// The overlay lies above the popup stack, whose popups the window would cover.
void hideWithScreens(QQuickItem& layer)
{
    if (const QQuickItem* screens = mainModel().mainContainer())
        watch(screens, &QQuickItem::visibleChanged, &layer,
              [&layer, screens] { layer.setVisible(screens->isVisible()); });
}

} // namespace

void SpincupCashierPopupFB::popupOpen()
{
    PopupMCWindowFB* window = openOverlayWindow(PopupOverlay::Modality::MODELESS);
    if (!window)
        return Logging::error("SpincupCashierPopupFB:popupOpen(): Cannot open popup, invalid parent");
    window->setOpenSound(OPEN_SOUND);
    window->setSize({CASHIER_POPUP_WIDTH, CASHIER_POPUP_HEIGHT});
    // The owning handle gives the clip up here. The member is a QPointer, which does not own it
    // and turns null when the clip is deleted.
    mcContent_ = SpincupCashierPopupMC::create().release();
    window->addContent(mcContent_);
    window->initHandler();
    PopupOverlay::centerPopUp(*window);
    hideWithScreens(*window->parentItem());
    // Emitted last, so that listeners find mcContent() set and the window in its place.
    Q_EMIT opened();
}

void SpincupCashierPopupFB::popupClose()
{
    // Comes before the base class closes, while the clip can still be reached; it drops the
    // handler that is bound to this popup.
    mcContent_->destroy();
    Popup::popupClose();
}

bool SpincupCashierPopupFB::ensureOpen()
{
    open();
    return isOpen();
}

void SpincupCashierPopupFB::setProductData(const PaymentProducts& products)
{
    // An empty list neither opens the window nor uses up the one chance, and nor does a window
    // that fails to open.
    if (products.empty() || hasProducts_ || !ensureOpen())
        return;
    hasProducts_ = true;
    mcContent_->init(std::bind_front(&SpincupCashierPopupFB::resultHandler, this), products);
}

void SpincupCashierPopupFB::setProcessingText(const QString& text, Milliseconds duration,
                                              SpincupCashierPopupMC::Mood mood)
{
    if (!ensureOpen())
        return;
    mcContent_->setMcProcessingText(text, mood);
    // Even a duration of 0s, as after "Cancelled", leaves the closing to the timer.
    timer_.startOnce(duration, [this] { close(); });
}

void SpincupCashierPopupFB::showSuccess()
{
    setProcessingText("Success", 2s, SpincupCashierPopupMC::Mood::SUCCESS);
    // Plays even if the window could not open.
    AudioController::playSound(SUCCESS_SOUND);
}

void SpincupCashierPopupFB::setRecoveringText(SpincupCashierPopupMC::Action recover,
                                              const StorePurchase& purchase)
{
    if (ensureOpen())
        mcContent_->setRecoveringText(
            std::move(recover), guarded(this, [this] { setProcessingText("Cancelled", 0s); }), purchase);
}

// Called from within a click on the clip. NO_SELECTION does nothing.
void SpincupCashierPopupFB::resultHandler(SpincupCashierPopupMC::Result result, const QString& productId)
{
    constexpr auto PREFIX = "SpincupCashierPopupFB.resultHandler(): ";
    Logging::debug(PREFIX, static_cast<int>(result), ", ", productId);
    if (result == SpincupCashierPopupMC::CANCEL_PURCHASE) {
        Logging::debug(PREFIX, "Purchase canceled");
        close();
    } else if (result != SpincupCashierPopupMC::NO_SELECTION) {
        // For the up-sale the id is already that of the special product; the flag only tells
        // listeners which kind it is.
        const bool upsale = result == SpincupCashierPopupMC::BUY_SPECIAL_PRODUCT;
        Logging::debug(PREFIX, upsale ? "Special" : "Regular", " product selected: ", productId);
        Q_EMIT confirmed(productId, upsale);
    }
}

} // namespace spincup
