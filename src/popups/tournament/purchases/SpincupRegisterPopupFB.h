#pragma once

#include "popups/frame/notices/InfoPopups.h"
#include "popups/tournament/purchases/Price.h"

namespace spincup {

class SpincupVO;

/// Confirms the buy-in of the active tournament, or its next play-on, and registers if the money suffices.
class SpincupRegisterPopupFB : public SpincupInfoPopupFB {
    Q_OBJECT

public:
    /// The handler learns whether a registration has been sent. With no play-on left to buy, it is called
    /// while the popup is still being opened.
    explicit SpincupRegisterPopupFB(std::function<void(bool)> externalCloseHandler = {});

private:
    void popupOpen() override;
    void popupClose() override;
    void validationHandler(bool valid) override;
    void okHandler() override;
    void setAutoRebuy();

    void resetBinding();
    void updateRegisterDetails();
    void setRegisterDetails(const SpincupVO& tourney);
    void setPlayonDetails(const SpincupVO& tourney);
    void offer(const Price& price, AmountVO credits, PopupContent content);
    bool dispatchSpincupRegisterEvent() const;

    std::function<void(bool)> externalCloseHandler_;
    QPointer<PopupButton> autoRebuyBtn_;
    Watches watcher_;
    Price price_;
    bool confirmRegistration_ = false;
};

} // namespace spincup
