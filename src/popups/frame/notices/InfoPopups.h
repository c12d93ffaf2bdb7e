#pragma once

#include "platform/runtime/Text.h"
#include "popups/frame/Popup.h"

namespace spincup {

/// A framed notice with OK, perhaps Cancel, and a time-out. Its buttons work once the window has opened.
/// A subclass sets labels, sound and time-out in its constructor; its `popupOpen` calls the base's and then
/// gives `popup_` a header and a content.
class InfoPopupFB : public StackedPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    PopupType popupType() const override { return PopupType::INFO_POPUP; }

protected:
    struct ButtonLook {
        const char* styleName;
        int width;
    };

    static constexpr ButtonLook OK_BUTTON{"popupOkButton", 150};
    static constexpr ButtonLook CANCEL_BUTTON{"popupCancelButton", 180};

    explicit InfoPopupFB(bool showCancelButton = false) : showCancelButton_(showCancelButton) {}

    void popupOpen() override;
    void popupClose() override;
    virtual void validationHandler(bool valid);
    virtual void okHandler();
    virtual void cancelHandler();
    /// Runs as soon as `popup_` is there.
    virtual void windowOpened() {}

    /// The first half of `popupOpen`, for a subclass that makes its own buttons and starts its own time-out.
    void openWindow();
    PopupButton* addButton(const QString& label, ButtonLook look);

    /// Null while the popup is closed.
    PopupWindowFB* popup_ = nullptr;
    QPointer<PopupButton> okButton_;
    QPointer<PopupButton> cancelButton_;
    QString okButtonLabel_ = "OK";
    QString cancelButtonLabel_ = "Cancel";
    ButtonLook okButtonLook_{"popupLightBlueButton", 100};
    ButtonLook cancelButtonLook_{"popupLightBlueButton", 150};
    bool showCancelButton_;
    OptionalText openSound_;
};

/// The base of the tournament notices, with a green OK and a red Cancel.
class SpincupInfoPopup : public InfoPopupFB {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit SpincupInfoPopup(bool showCancelButton = false);
};

/// The base of the buy-in popup, with a sound and a shading of its own.
class SpincupInfoPopupFB : public InfoPopupFB {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit SpincupInfoPopupFB(bool showCancelButton = false);

private:
    void windowOpened() override { popup_->setContentBoxAngle(0); }
};

} // namespace spincup
