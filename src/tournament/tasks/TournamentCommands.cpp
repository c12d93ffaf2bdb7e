#include "tournament/tasks/TournamentCommands.h"

#include "tournament/tasks/CommandSupport.h"

namespace spincup {

void registerTournamentCommands(MainController& controller)
{
    addLobbyCommands(controller);
    addRegisterCommand(controller);
    addStandingsCommands(controller);
    addPlayCommands(controller);
    addBuyPowerUpCommand(controller);
    addBoardCommands(controller);
}

} // namespace spincup
