#pragma once

#include "popups/frame/notices/InfoPopups.h"

namespace spincup {

/// Stops play because the server needs a newer client. Either of its buttons ends the application.
class SpincupUpgradeNeededPopupFB : public SpincupInfoPopup {
    Q_OBJECT

public:
    SpincupUpgradeNeededPopupFB();

    PopupType popupType() const override { return PopupType::UPGRADE_NEEDED_POPUP; }

private:
    void popupOpen() override;
    void offerHandler();
    void exitHandler();
};

} // namespace spincup
