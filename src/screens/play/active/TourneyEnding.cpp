#include "screens/play/active/TourneyEnding.h"

#include "screens/play/active/Prompts.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

void TourneyEnding::declare()
{
    tourneyComplete_ = true;
    waitedForSpin_ = false;
    tourneyServer().setButtonsStatus(false);
    handleTourneyEnd();
}

/// The last step of a count-up and the end of its spin come at the same moment, so a spin that was running
/// when the time ran out keeps its win on show for a while: the player sees the score that the notice is
/// about.
void TourneyEnding::handleTourneyEnd()
{
    SpincupServer& server = tourneyServer();
    if (!tourneyComplete_ || !server.activeTourney() || lastSpinShown_.isRunning())
        return;
    if (server.spinInProgress() || server.awaitsNuclearBatch()) {
        waitedForSpin_ = true;
        return;
    }
    if (waitedForSpin_)
        return lastSpinShown_.startOnce(LAST_SPIN_SHOWN, [this] { carryOut(); });
    carryOut();
}

void TourneyEnding::drop()
{
    tourneyComplete_ = false;
    lastSpinShown_.stop();
}

void TourneyEnding::carryOut()
{
    SpincupServer& server = tourneyServer();
    const TourneyPtr tourney = server.activeTourney();
    if (!tourneyComplete_ || !tourney)
        return;
    tourneyComplete_ = false;
    server.stopNuclearReplay(); // one whose answer came after the time ran out counts in full too
    showTourneyEnd(winbox_.isPrizeWonIn(*tourney));
    tourney->resetData();
    tourneyModel().navigateToPlayLobbyScreen();
    server.setActiveTourney(nullptr); // there is no change of page to do it if the lobby is showing already
    Q_EMIT ended(tourney);
}

} // namespace spincup
