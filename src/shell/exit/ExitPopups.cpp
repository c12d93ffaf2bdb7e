/*
 * Builds the two popups that a leaving player may see and connects their buttons. In both, the
 * close button only closes the popup, while the buttons that leave close it and then quit the
 * application.
 */
#include "shell/exit/ExitPopups.h"

#include "platform/runtime/Logging.h"
#include "popups/frame/Leaving.h"
#include "widgets/view/Views.h"

namespace spincup {

void SpincupExitPopupFB::popupOpen()
{
    openWindow();
    popup_->setHeaderText("Leave Game?");
    okButton_ = addButton("OK", OK_BUTTON)->onClick(this, &SpincupExitPopupFB::okHandler);
    cancelButton_ = addButton("Cancel", CANCEL_BUTTON)->onClick(this, &SpincupExitPopupFB::closeHandler);
    // Shares its handler with Cancel, so both keep the player in the game.
    popup_->addGfxCloseButton()->onClick(this, &SpincupExitPopupFB::closeHandler);
    popup_->addContent(createView("Spincup.Shell/SpincupExitPopupContentFB", popup_));
    startTimeout();
}

void SpincupExitPopupFB::okHandler()
{
    Logging::debug("SpincupExitPopupFB:okHandler()");
    // Closed before quitting, so the popup is gone whatever comes of the attempt to quit.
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
    // Ten minutes, set here because `popupOpen` starts the timeout.
    popupTimeout_ = 600s;
}

void SpincupExitOfferPopupFB::popupOpen()
{
    constexpr double width = 760;
    constexpr double height = 500;
    PopupMCWindowFB* window = openFramelessWindow({width, height});
    window->addContent(
        createView("Spincup.Shell/SpincupExitOfferPicture", window, {{"width", width}, {"height", height}}));
    // Both buttons are placed from the right and bottom edges. At 760 x 500 this one spans x 380
    // to 560 and the next 570 to 720, both from y 430 to 480.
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
    // The store page has to be asked for while the application still runs, so this precedes
    // quitting.
    acceptOffer();
    close();
    quitApplication("SpincupExitOfferPopupFB.offerHandler(): Error exiting: ");
}

void SpincupExitOfferPopupFB::acceptOffer()
{
    Logging::debug("SpincupExitOfferPopupFB.acceptOffer()");
    openStorePage(LUMAFOLD_PACKAGE_ID, "install");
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
