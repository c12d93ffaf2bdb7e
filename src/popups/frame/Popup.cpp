/*
 * Runs a popup from open to close around `window_`, which makeWindow sets and popupClose clears.
 * The virtual takeDown picks the way off the screen: the overlay for a plain Popup, the window
 * stack for a StackedPopup.
 */
#include "popups/frame/Popup.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void Popup::open()
{
    if (isOpen())
        return;
    popupOpen();
    if (isOpen())
        popupOpened();
}

void Popup::close()
{
    if (!isOpen() || isClosing_)
        return;
    // Stops a second close from within a popupClose override. The base popupClose resets it once
    // `window_` is null, and from then on isOpen() turns further calls away.
    isClosing_ = true;
    popupClose();
    Q_EMIT closed();
}

void Popup::popupClose()
{
    timer_.stop();
    PopupWindow* window = std::exchange(window_, nullptr);
    isClosing_ = false;
    if (window) {
        takeDown(*window);
        window->destroy();
        // Deleted later, because a click on one of the window's own buttons may have led here and
        // its signal is still being delivered.
        window->deleteLater();
    }
}

void Popup::timeoutHandler()
{
    trace("timeoutHandler");
    close();
}

PopupMCWindowFB* Popup::openOverlayWindow(PopupOverlay::Modality modality)
{
    if (!PopupOverlay::application())
        return nullptr;
    auto* window = makeWindow<PopupMCWindowFB>();
    PopupOverlay::addPopUp(*window, modality);
    return window;
}

void Popup::startTimeout()
{
    timer_.startRepeating(popupTimeout_, [this] { timeoutHandler(); });
}

bool Popup::hasParent() const
{
    if (!PopupOverlay::application())
        trace("popupOpen", "Cannot open popup, invalid parent");
    return PopupOverlay::application() != nullptr;
}

void Popup::trace(const char* operation, const char* remark) const
{
    Logging::debug(QString(metaObject()->className()).section("::", -1), ":", operation, "(): ", remark);
}

void Popup::takeDown(PopupWindow& window)
{
    PopupOverlay::removePopUp(window);
}

PopupWindowFB* StackedPopup::openFramedWindow()
{
    filling_ = makeWindow<PopupWindowFB>();
    // Held back before the push, since addPopup calls bringUpTop at once, when the window is still
    // empty.
    filling_->holdBack();
    KVNPopupManager::addPopup(filling_, {PopupWindowFB::POPUP_WIDTH, PopupWindowFB::POPUP_HEIGHT}, this);
    return filling_;
}

void StackedPopup::popupOpened()
{
    // Null for a frameless window, which is not held back and so needs no release.
    if (PopupWindowFB* window = std::exchange(filling_, nullptr))
        window->letGo();
}

PopupMCWindowFB* StackedPopup::openFramelessWindow(QSizeF size)
{
    auto* window = makeWindow<PopupMCWindowFB>();
    KVNPopupManager::addPopup(window, size, this);
    return window;
}

void StackedPopup::takeDown(PopupWindow& window)
{
    filling_ = nullptr;
    KVNPopupManager::removePopup(&window);
}

} // namespace spincup
