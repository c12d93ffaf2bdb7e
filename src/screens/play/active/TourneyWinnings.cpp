#include "screens/play/active/TourneyWinnings.h"

#include "screens/play/active/Prompts.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

AmountVO winningsIn(const SpincupVO* tourney)
{
    return tourney && tourney->playerStatus() ? tourney->playerStatus()->winnings() : AmountVO();
}

AmountVO settledWinnings()
{
    return winningsIn(tourneyServer().activeTourney().get());
}

/// A machine that is being taken down still reports, but of a tournament that has been left.
bool isMachineHosted()
{
    return tourneyServer().slotGUI() && tourneyServer().activeTourney();
}

} // namespace

bool TourneyWinnings::isPrizeWonIn(const SpincupVO& tourney) const
{
    return std::max(amount_, winningsIn(&tourney)) >= tourney.definition().prizeLimit.cutOff;
}

void TourneyWinnings::countUpHandler(AmountVO winnings)
{
    if (!isMachineHosted())
        return;
    celebrateCrossing(winnings);
    setAmount(winnings);
}

void TourneyWinnings::spinDoneHandler()
{
    if (isMachineHosted())
        celebrateCrossing(settledWinnings());
    takeSettledWinnings();
}

void TourneyWinnings::bonusGameFinishedHandler()
{
    takeSettledWinnings();
}

void TourneyWinnings::statusListedHandler()
{
    if (!isMachineHosted())
        return;
    // A game that the server opened for a spin whose answer was lost is not on the machine, and no pick of
    // it is to be counted up.
    const auto& status = tourneyServer().activeTourney()->playerStatus();
    if (status && !(status->bonusGameState() && tourneyServer().playsBonusGame()))
        spinDoneHandler();
}

void TourneyWinnings::celebrateCrossing(AmountVO winnings) const
{
    const AmountVO cutOff = tourneyServer().activeTourney()->definition().prizeLimit.cutOff;
    if (amount_ < cutOff && winnings >= cutOff)
        showPrizeWon();
}

void TourneyWinnings::takeSettledWinnings()
{
    if (const AmountVO winnings = settledWinnings(); winnings > AmountVO())
        setAmount(winnings);
}

} // namespace spincup
