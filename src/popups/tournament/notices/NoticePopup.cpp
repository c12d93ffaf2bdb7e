/*
 * Builds a framed window from a stored description, then runs the outside close handler once the
 * base class has closed the popup. Subclasses change the body through showContent and act on OK
 * through accepted.
 */
#include "popups/tournament/notices/NoticePopup.h"

namespace spincup {

NoticePopup::NoticePopup(Notice notice, CloseHandler externalCloseHandler)
    : notice_(std::move(notice)), externalCloseHandler_(std::move(externalCloseHandler))
{
    popupTimeout_ = notice_.timeout;
}

void NoticePopup::popupOpen()
{
    // Without a parent no window is made, so an override that calls this must check isOpen()
    // before it uses popup_.
    if (!hasParent())
        return;
    openWindow();
    popup_->setHeaderText(notice_.header);
    addButtons();
    showContent();
    startTimeout();
}

void NoticePopup::addButtons()
{
    const auto addCancel = [this] {
        cancelButton_ =
            addButton(cancelButtonLabel_, CANCEL_BUTTON)->onClick(this, &NoticePopup::cancelHandler);
    };
    // Buttons are added in call order, so Cancel goes in before or after OK.
    if (notice_.buttons == Buttons::CANCEL_OK)
        addCancel();
    okButton_ = addButton(okButtonLabel_, okButtonLook_)->onClick(this, &NoticePopup::okHandler);
    if (notice_.buttons == Buttons::OK_CANCEL)
        addCancel();
}

void NoticePopup::popupClose()
{
    SpincupInfoPopup::popupClose();
    if (externalCloseHandler_)
        externalCloseHandler_();
}

void NoticePopup::okHandler()
{
    SpincupInfoPopup::okHandler();
    accepted();
}

} // namespace spincup
