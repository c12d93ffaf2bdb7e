#pragma once

namespace spincup {

class MainController;

/// Registers the commands that serve the seventeen tournament event types.
void registerTournamentCommands(MainController& controller);

} // namespace spincup
