/*
 * Stops an outdated app with a window whose buttons both end in quitting it. Update first opens
 * the store, by a link on iOS and by the package's store page elsewhere; Exit closes the popup and
 * quits. The store addresses come from configured properties.
 */
#include "popups/tournament/offers/SpincupUpgradeNeededPopupFB.h"

#include "core/StaticUtils.h"
#include "platform/device/Device.h"
#include "platform/runtime/Logging.h"
#include "popups/frame/Leaving.h"
#include "popups/tournament/content/PopupContent.h"
#include "server/bridge/KVNExtensionServer.h"

namespace spincup {
namespace {

// About 83 hours, so in practice the window stays until the player chooses.
constexpr auto POPUP_TIMEOUT_SECS = 300'000s;

void acceptOffer()
{
    Logging::debug("SpincupUpgradeNeededPopupFB.acceptOffer()");
    // A property that is not set is passed on as an empty text.
    if (KVNExtensionServer::isIOS())
        SystemServices::getInstance().openLink(StaticUtils::getProperty("app-store-url").value_or(""));
    else
        openStorePage(StaticUtils::getProperty("store-package-id").value_or(""), "installupgrade");
}

struct SpincupUpgradeNeededPopupContentFB : PopupContent {
    SpincupUpgradeNeededPopupContentFB()
    {
        categorySymbol = popupPicture("upgrade");
        lines = {
            {"You are running an outdated version"}, {"Please update your software to"}, {"keep playing."}};
    }
};

} // namespace

SpincupUpgradeNeededPopupFB::SpincupUpgradeNeededPopupFB()
{
    popupTimeout_ = POPUP_TIMEOUT_SECS;
}

void SpincupUpgradeNeededPopupFB::popupOpen()
{
    using Self = SpincupUpgradeNeededPopupFB;
    openWindow();
    popup_->setHeaderText("Update required!");
    okButton_ = addButton("Update", {OK_BUTTON.styleName, 180})->onClick(this, &Self::offerHandler);
    // On iOS there is no Exit button, so cancelButton_ is not set here.
    if (!KVNExtensionServer::isIOS())
        cancelButton_ = addButton("Exit", CANCEL_BUTTON)->onClick(this, &Self::exitHandler);
    SpincupUpgradeNeededPopupContentFB().showIn(*popup_);
    startTimeout();
}

void SpincupUpgradeNeededPopupFB::offerHandler()
{
    trace("offerHandler");
    // The store has to be opened first, while the application is still running.
    acceptOffer();
    quitApplication("SpincupUpgradeNeededPopupFB.offerHandler(): Error exiting: ");
}

void SpincupUpgradeNeededPopupFB::exitHandler()
{
    trace("exitHandler");
    close();
    quitApplication("SpincupUpgradeNeededPopupFB.exitHandler(): Error exiting: ");
}

} // namespace spincup
