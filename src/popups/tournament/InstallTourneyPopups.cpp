/*
 * Answers the tournament model's requests for popups by opening the matching popup class. Only the
 * auto-rebuy popup is remembered, because it alone can be hidden again on request.
 */
#include "popups/tournament/InstallTourneyPopups.h"

#include "platform/runtime/ProcessScope.h"
#include "popups/tournament/notices/PlayNotices.h"
#include "popups/tournament/purchases/PurchasePopups.h"
#include "popups/tournament/purchases/SpincupAutoRebuyPopupFB.h"
#include "tournament/lobby/ITourneyPopups.h"

namespace spincup {
namespace {

class TourneyPopups final : public ITourneyPopups {
    void showNotEnoughFunds(Currency currency) override { openPopup<SpincupNotEnoughFundsPopupFB>(currency); }
    void showTourneyClosed() override { openPopup<SpincupEndPopupFB>(SpincupEndPopupFB::TOURNEY_CLOSED); }
    void showTourneyFull() override { openPopup<SpincupEndPopupFB>(SpincupEndPopupFB::TOURNEY_FULL); }

    void showAutoRebuy(AmountVO credits, QPointF scenePoint) override
    {
        autoRebuy_ = openPopup<SpincupAutoRebuyPopupFB>(credits, scenePoint);
    }

    void hideAutoRebuy() override
    {
        // The pointer turns null when the popup is deleted, so hiding it after the player has
        // closed it does nothing.
        if (autoRebuy_)
            autoRebuy_->close();
    }

    QPointer<Popup> autoRebuy_;
};

} // namespace

void installTourneyPopups()
{
    // Ownership passes to `ProcessScope`.
    ProcessScope::provide<ITourneyPopups>(std::make_unique<TourneyPopups>());
}

} // namespace spincup
