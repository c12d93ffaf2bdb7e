#include "screens/play/active/TourneyEnding.h"

#include "screens/play/active/Prompts.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

void TourneyEnding::declare()
{
    tourneyComplete_ = true;
    tourneyServer().setButtonsStatus(false);
    handleTourneyEnd();
}

void TourneyEnding::handleTourneyEnd()
{
    SpincupServer& server = tourneyServer();
    const TourneyPtr tourney = server.activeTourney();
    if (!tourneyComplete_ || !tourney || server.spinInProgress())
        return;
    tourneyComplete_ = false;
    showTourneyEnd(winbox_.isPrizeWonIn(*tourney));
    tourney->resetData();
    tourneyModel().navigateToPlayLobbyScreen();
    server.setActiveTourney(nullptr); // there is no change of page to do it if the lobby is showing already
    Q_EMIT ended(tourney);
}

} // namespace spincup
