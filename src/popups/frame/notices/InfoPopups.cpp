/*
 * Builds the framed window, its buttons and the time-out in popupOpen, and closes on either
 * button. A time-out closes without passing through okHandler or cancelHandler, so what must
 * follow every close belongs in popupClose.
 */
#include "popups/frame/notices/InfoPopups.h"

namespace spincup {

void InfoPopupFB::popupOpen()
{
    openWindow();
    okButton_ = addButton(okButtonLabel_, okButtonLook_)->onClick(this, &InfoPopupFB::okHandler);
    if (showCancelButton_)
        cancelButton_ =
            addButton(cancelButtonLabel_, cancelButtonLook_)->onClick(this, &InfoPopupFB::cancelHandler);
    startTimeout();
}

void InfoPopupFB::openWindow()
{
    popup_ = openFramedWindow();
    if (openSound_)
        popup_->setOpenSound(*openSound_);
    // Connected before windowOpened and before a subclass adds content, so that no report is
    // missed from there on.
    connect(popup_, &PopupWindow::valid, this, [this] { validationHandler(true); });
    connect(popup_, &PopupWindow::invalid, this, [this] { validationHandler(false); });
    windowOpened();
}

PopupButton* InfoPopupFB::addButton(const QString& label, ButtonLook look)
{
    PopupButton* button = popup_->addButton(label, look.styleName);
    button->setWidth(look.width);
    return button;
}

void InfoPopupFB::popupClose()
{
    // A plain pointer, cleared before the base class sends the window off to be deleted.
    popup_ = nullptr;
    StackedPopup::popupClose();
}

void InfoPopupFB::validationHandler(bool valid)
{
    for (PopupButton* button : {okButton_, cancelButton_}) {
        // Cancel is null unless it was asked for, and both are null when a subclass has called
        // only openWindow.
        if (button)
            button->setEnabled(valid);
    }
}

void InfoPopupFB::okHandler()
{
    trace("okHandler");
    close();
}

void InfoPopupFB::cancelHandler()
{
    trace("cancelHandler");
    close();
}

SpincupInfoPopup::SpincupInfoPopup(bool showCancelButton) : InfoPopupFB(showCancelButton)
{
    // popupOpen reads the looks when it makes the buttons, so setting them here is early enough:
    // OK becomes 150 wide instead of 100.
    okButtonLook_ = OK_BUTTON;
    cancelButtonLook_ = CANCEL_BUTTON;
}

SpincupInfoPopupFB::SpincupInfoPopupFB(bool showCancelButton) : InfoPopupFB(showCancelButton)
{
    openSound_ = "ui/sounds/popup_register_open.ogg";
}

} // namespace spincup
