#pragma once

#include "popups/tournament/notices/NoticePopup.h"

namespace spincup {

/// Confirms the purchase of a power-up for the active tournament.
class SpincupBuyPowerUpPopupFB : public NoticePopup {
    Q_OBJECT

public:
    static constexpr auto POPUP_TIMEOUT_SECS = 600s;

    explicit SpincupBuyPowerUpPopupFB(SpincupPowerUpRpcVO powerUp);

    PopupType popupType() const override { return PopupType::QRB_BUY_POWERUP_POPUP; }

private:
    void accepted() override;
    void dispatchTourneyBuyPowerUpEvent() const;

    SpincupPowerUpRpcVO powerUp_;
};

/// Tells that a balance does not cover a purchase. OK leads to the cashier.
class SpincupNotEnoughFundsPopupFB : public NoticePopup {
    Q_OBJECT

public:
    explicit SpincupNotEnoughFundsPopupFB(std::optional<Currency> currency);

    PopupType popupType() const override { return PopupType::QRB_NOT_ENOUGH_FUNDS_POPUP; }

private:
    void accepted() override;
};

} // namespace spincup
