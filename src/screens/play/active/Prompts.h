#pragma once

#include "core/values/SpinFailureCode.h"

/// What the player is told, or offered, in the course of the active tournament.
namespace spincup {

class SpincupVO;

int playonsLeftIn(const SpincupVO& tourney);
/// Offers the next play-on to a player who has less than a tenth of the starting credits.
void runPlayonCheck(const SpincupVO& tourney);

/// Only for a player with credits.
void showTourneyWelcomePopup(const SpincupVO& tourney, bool prizeWon);
void showPrizeWon();
void showTourneyEnd(bool prizeWon);

/// Plays on automatically if the player has asked for that, and otherwise says why the reels stand still.
void spinFailureHandler(SpinFailureCode reason);

} // namespace spincup
