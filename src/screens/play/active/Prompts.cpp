/*
 * Picks the notices and offers that go with the player's standing in a tournament, from the
 * welcome to the end. Credits, registrations and the next play-on decide which popup opens, or
 * that none does. Only spinFailureHandler looks up the active tournament itself; the others go by
 * what they are handed.
 */
#include "screens/play/active/Prompts.h"

#include "core/AudioController.h"
#include "popups/tournament/notices/PlayNotices.h"
#include "popups/tournament/notices/Refusals.h"
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

int regCountIn(const SpincupVO& tourney)
{
    return tourney.playerStatus() ? tourney.playerStatus()->regCount() : 0;
}

} // namespace

int playonsLeftIn(const SpincupVO& tourney)
{
    // The first registration is the entry itself and uses up no play-on: 3 registrations out of 5
    // play-ons leave 3. Before any registration the difference is -1, hence the floor of 0.
    const int used = std::max(0, regCountIn(tourney) - 1);
    return std::max(0, tourney.definition().getNumberOfPlayons() - used);
}

void runPlayonCheck(const SpincupVO& tourney)
{
    if (!tourney.getNextPlayon())
        return;
    if (tourney.playerStatus()->balance().cents < tourney.definition().startAmount.cents / 10)
        openPopup<SpincupRegisterPopupFB>();
}

void showTourneyWelcomePopup(const SpincupVO& tourney, bool prizeWon)
{
    const auto& status = tourney.playerStatus();
    if (!status || status->balance() <= AmountVO())
        return;
    const SpincupPrizeLimitVO& limits = tourney.definition().prizeLimit;
    openPopup<SpincupWelcomeToPlayPopupFB>(prizeWon, prizeWon ? status->balance() : limits.cutOff, limits);
}

void showPrizeWon()
{
    AudioController::playSound("ui/sounds/prize_won.ogg");
    openPopup<SpincupPrizeWonPopupFB>();
}

void showTourneyEnd(bool prizeWon)
{
    openPopup<SpincupEndPopupFB>(prizeWon ? SpincupEndPopupFB::TOURNEY_PRIZE_WON
                                          : SpincupEndPopupFB::NO_PRIZE_WON);
}

void spinFailureHandler(SpinFailureCode reason)
{
    const TourneyPtr tourney = tourneyServer().activeTourney();
    const bool lacksCredits =
        reason == SpinFailureCode::TOO_LARGE_BET || reason == SpinFailureCode::NOT_ENOUGH_CREDITS;
    // The automatic rebuy is tried last because the attempt itself acts: it may run only for an
    // active tournament whose player lacks credits. If it succeeds, no popup opens.
    if (!tourney || !lacksCredits || tourneyServer().autoRebuyHandler().attemptAutoRebuy(tourney))
        return;
    const bool playonAvailable = tourney->getNextPlayon().has_value();
    if (reason == SpinFailureCode::TOO_LARGE_BET)
        openPopup<SpincupBetTooBigPopupFB>(playonAvailable);
    else if (playonAvailable)
        openPopup<SpincupRegisterPopupFB>();
    else
        openPopup<SpincupGameOverPopupFB>();
}

} // namespace spincup
