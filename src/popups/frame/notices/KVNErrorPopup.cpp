/*
 * Fills in the texts, opens the notice and, on closing, publishes an application reload if
 * `reload_` is set and an option was given.
 */
#include "popups/frame/notices/KVNErrorPopup.h"

#include "server/bridge/KVNPublisher.h"

namespace spincup {
namespace {

constexpr auto POPUP_TIMEOUT_SECS = 30s;
constexpr auto DEFAULT_ERROR_TEXT =
    "Sorry!\n\nAn error occurred.\nIf the error persists, \nplease contact support!";

} // namespace

KVNErrorPopup::KVNErrorPopup()
{
    popupTimeout_ = POPUP_TIMEOUT_SECS;
}

void KVNErrorPopup::show(const QString& supportCode, std::optional<ExternalMessageOption> reloadOption,
                         const QString& text, bool showCancel)
{
    // Without Cancel any close reloads, a time-out included. With Cancel this starts false, and
    // only okHandler sets it.
    reload_ = !showCancel;
    reloadOption_ = reloadOption;
    if (isOpen())
        return;
    showCancelButton_ = showCancel;
    setErrorText(text.isEmpty() ? DEFAULT_ERROR_TEXT : text);
    setSupportText(supportCode.isEmpty() ? QString() : "SupportCode: " + supportCode);
    open();
}

void KVNErrorPopup::popupOpen()
{
    SpincupInfoPopup::popupOpen();
    // The buttons work at once, without waiting for the window to report `valid`.
    validationHandler(true);
    popup_->setHeaderText("We encountered a problem!");
    popup_->setEmblem("ui/icons/warning.png");
    popup_->addContent("Spincup.Popups/KVNErrorPopupContentFB", this);
}

void KVNErrorPopup::popupClose()
{
    // The window is taken down before the reload is published.
    SpincupInfoPopup::popupClose();
    if (reload_ && reloadOption_)
        KVNPublisher::publishAppReload(*reloadOption_);
}

void KVNErrorPopup::okHandler()
{
    // Set before the base handler, which closes the popup and so reads it in popupClose.
    reload_ = true;
    SpincupInfoPopup::okHandler();
}

} // namespace spincup
