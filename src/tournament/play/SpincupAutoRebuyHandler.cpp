/*
 * Decides after a spin whether the next play-on should be bought, and dispatches the registration
 * for it. Two paths lead to attemptAutoRebuy: handleSpinDone when the balance has run down, and a
 * direct call. isRegistering_ is shared by both and stays set until setRegistrationDone, so two
 * attempts cannot overlap.
 */
#include "tournament/play/SpincupAutoRebuyHandler.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"
#include "tournament/lobby/ITourneyPopups.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/lobby/SpincupNavigation.h"
#include "tournament/play/SpincupServer.h"

namespace spincup {

SpincupAutoRebuyHandler::SpincupAutoRebuyHandler(const SpincupServer& server,
                                                 const SpincupNavigation& navigation)
    : server_(server), navigation_(navigation)
{
    connect(&mainModel(), &MainModel::playerIDChanged, this, [this] {
        autoRebuyIds_.clear();
        // A registration begun for the former player must not block the next one's first attempt.
        setRegistrationDone();
    });
}

bool SpincupAutoRebuyHandler::addAutoRebuyId(double tourneyID)
{
    Logging::debug("SpincupAutoRebuyHandler.addAutoRebuyId(): ", tourneyID);
    return autoRebuyIds_.insert(tourneyID).second;
}

bool SpincupAutoRebuyHandler::attemptAutoRebuy(const TourneyPtr& tourney)
{
    const auto playon = tourney ? tourney->getNextPlayon() : std::nullopt;
    if (!playon || !hasAutoRebuyId(tourney->tourneyID()))
        return false;
    // While a registration is pending the answer is still true, as that one will serve this caller
    // too, but nothing is dispatched twice.
    if (std::exchange(isRegistering_, true))
        return true;
    if (navigation_.tourneysUniverseCurrentPage() == SpincupNavigation::SPINCUP_PLAY_SCREEN)
        showAutoRebuy(playon->addedAmount);
    SpincupRegisterEvent(tourney).dispatch();
    return true;
}

void SpincupAutoRebuyHandler::handleSpinDone(const SpinResultPtr& spinResult)
{
    const TourneyPtr tourney = server_.activeTourney();
    // These checks also protect areCreditsUsedUp, which dereferences the machine, the tourney and
    // the player status unchecked.
    if (!spinResult || !server_.slotGUI() || !tourney || !tourney->playerStatus())
        Logging::debug("SpincupAutoRebuyHandler.handleSpinDone(): No spin of the active tourney");
    else if (areCreditsUsedUp(*spinResult))
        attemptAutoRebuy(tourney);
}

bool SpincupAutoRebuyHandler::areCreditsUsedUp(const SlotSpinResultVO& spinResult) const
{
    // Remaining free spins or a running Nuclear batch can still bring wins, so a low balance is
    // not final yet.
    return spinResult.freeSpins <= 0 &&
           server_.slotGUI()->getProperty(SlotProperty::NUCLEAR_MODE) != "true" &&
           server_.activeTourney()->playerStatus()->balance() <= nextSpinCostAmount_;
}

void SpincupAutoRebuyHandler::showAutoRebuy(AmountVO credits)
{
    hideAutoRebuy();
    // The notice sits 100 from the left and 150 above the bottom: on an item 600 high, at (100,
    // 450).
    if (auto* popups = ProcessScope::find<ITourneyPopups>(); popups && parentDO_)
        popups->showAutoRebuy(credits, parentDO_->mapToScene({100, parentDO_->height() - 150}));
}

void SpincupAutoRebuyHandler::hideAutoRebuy()
{
    if (auto* popups = ProcessScope::find<ITourneyPopups>())
        popups->hideAutoRebuy();
}

} // namespace spincup
