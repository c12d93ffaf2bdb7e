#pragma once

#include "popups/frame/notices/InfoPopups.h"

namespace spincup {

/// The store's id of the maker's other game.
inline constexpr auto LUMAFOLD_PACKAGE_ID = "com.korvane.client.LumafoldMobile";

/// Asks whether the player really wants to leave.
class SpincupExitPopupFB final : public InfoPopupFB {
    Q_OBJECT

public:
    PopupType popupType() const override { return PopupType::QRB_EXIT_POPUP; }

private:
    void popupOpen() override;
    void okHandler() override;
    void closeHandler();
};

/// Offers the maker's other game to a player who is leaving.
class SpincupExitOfferPopupFB final : public StackedPopup {
    Q_OBJECT

public:
    SpincupExitOfferPopupFB();

    PopupType popupType() const override { return PopupType::EXIT_OFFER_POPUP; }

private:
    void popupOpen() override;
    void offerHandler();
    void acceptOffer();
    void exitHandler();
    void closeHandler();
};

} // namespace spincup
