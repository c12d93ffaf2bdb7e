#include "shell/exit/ExitPopups.h"

#include "platform/device/Device.h"
#include "platform/runtime/Logging.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

constexpr auto REFERRER =
    "utm_campaign%3Dinstall%26utm_medium%3Dcrossapp%26utm_source%3Dqrb%26utm_content%3Dqrb";

} // namespace

void quitApplication(const char* errorPrefix)
{
    try {
        SystemServices::getInstance().exit(0);
    } catch (const std::exception& failure) {
        Logging::error(errorPrefix, failure.what());
    }
}

void SpincupExitPopupFB::popupOpen()
{
    openWindow();
    popup_->setHeaderText("Leave Game?");
    okButton_ = addButton("OK", OK_BUTTON)->onClick(this, &SpincupExitPopupFB::okHandler);
    cancelButton_ = addButton("Cancel", CANCEL_BUTTON)->onClick(this, &SpincupExitPopupFB::closeHandler);
    popup_->addGfxCloseButton()->onClick(this, &SpincupExitPopupFB::closeHandler);
    popup_->addContent(createView("Spincup.Shell/SpincupExitPopupContentFB", popup_));
    startTimeout();
}

void SpincupExitPopupFB::okHandler()
{
    Logging::debug("SpincupExitPopupFB:okHandler()");
    close();
    quitApplication("error exiting:");
}

void SpincupExitPopupFB::closeHandler()
{
    trace("closeHandler");
    close();
}

SpincupExitOfferPopupFB::SpincupExitOfferPopupFB()
{
    Logging::debug("SpincupExitOfferPopupFB()");
    popupTimeout_ = 600s;
}

void SpincupExitOfferPopupFB::popupOpen()
{
    constexpr double width = 760;
    constexpr double height = 500;
    PopupMCWindowFB* window = openFramelessWindow({width, height});
    window->addContent(
        createView("Spincup.Shell/SpincupExitOfferPicture", window, {{"width", width}, {"height", height}}));
    window->addButton("Try it!", "popupOkButton", {width - 380, height - 70, 180, 50})
        ->onClick(this, &SpincupExitOfferPopupFB::offerHandler);
    window->addButton("Exit", "popupCancelButton", {width - 190, height - 70, 150, 50})
        ->onClick(this, &SpincupExitOfferPopupFB::exitHandler);
    window->addGfxCloseButton(width - 49)->onClick(this, &SpincupExitOfferPopupFB::closeHandler);
    startTimeout();
    window->initHandler();
}

void SpincupExitOfferPopupFB::offerHandler()
{
    Logging::debug("SpincupExitOfferPopupFB:offerHandler()");
    acceptOffer();
    close();
    quitApplication("SpincupExitOfferPopupFB.offerHandler(): Error exiting: ");
}

void SpincupExitOfferPopupFB::acceptOffer()
{
    Logging::debug("SpincupExitOfferPopupFB.acceptOffer()");
    SystemServices::getInstance().openLink(
        concat("market://details?id=", LUMAFOLD_PACKAGE_ID, "&referrer=", REFERRER));
}

void SpincupExitOfferPopupFB::exitHandler()
{
    trace("exitHandler");
    close();
    quitApplication("SpincupExitOfferPopupFB.exitHandler(): Error exiting: ");
}

void SpincupExitOfferPopupFB::closeHandler()
{
    trace("closeHandler");
    close();
}

} // namespace spincup
