/*
 * Shows the added credits in a small modeless window that closes itself after two seconds.
 * popupOpen() builds the window and starts the timeout last; the timeout closes the popup, and
 * popupClose() reports to the caller.
 */
#include "popups/tournament/purchases/SpincupAutoRebuyPopupFB.h"

#include "platform/runtime/Logging.h"
#include "widgets/view/Views.h"

namespace spincup {

SpincupAutoRebuyPopupFB::SpincupAutoRebuyPopupFB(AmountVO credits, QPointF point,
                                                 std::function<void()> closeCallBack)
    : credits_(credits), point_(point), closeCallBack_(std::move(closeCallBack))
{
    popupTimeout_ = POPUP_TIMEOUT_SECS;
}

void SpincupAutoRebuyPopupFB::popupOpen()
{
    if (!hasParent())
        return;
    PopupMCWindowFB* window = openOverlayWindow(PopupOverlay::Modality::MODELESS);
    window->setOpenSound("ui/sounds/auto_rebuy.ogg");
    // The window is placed in the overlay's coordinates, so the scene point has to be mapped.
    window->setPosition(PopupOverlay::application()->mapFromScene(point_));
    window->setSize({POPUP_WIDTH, POPUP_HEIGHT});
    window->addContent(createView("Spincup.Popups.Tournament/SpincupAutoRebuyPopupContentFB", window,
                                  {{"creditsString", "+" + credits_.toString(false)}}));
    window->addDropShadow();
    window->initHandler();
    startTimeout();
}

void SpincupAutoRebuyPopupFB::timeoutHandler()
{
    Logging::debug("SpincupAutoRebuyPopupFB.timeoutHandler(): ");
    close();
}

void SpincupAutoRebuyPopupFB::popupClose()
{
    // The base class does its part before the callback runs. The default callback is empty and is
    // skipped.
    Popup::popupClose();
    if (closeCallBack_)
        closeCallBack_();
}

} // namespace spincup
