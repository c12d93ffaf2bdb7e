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

    void addButtons();
    void resetBinding();
    void updateRegisterDetails();
    void setRegisterDetails(const SpincupVO& tourney);
    void setPlayonDetails(const SpincupVO& tourney);
    void offer(const Price& price, AmountVO credits, std::vector<PopupLine> lines);
    /// False if the money does not suffice, which the player is told, or if no tournament is active any more.
    bool dispatchSpincupRegisterEvent() const;

    std::function<void(bool)> externalCloseHandler_;
    QPointer<PopupButton> autoRebuyBtn_;
    Watches tourneyWatcher_;
    Watches statusWatcher_;
    Price price_;
    bool confirmRegistration_ = false;
};

} // namespace spincup
