#pragma once

#include "core/values/TrophyType.h"

// Gives the player who is logged in a past, on the server and behind the client's back.

namespace spincup {

class RunningApplication;

/// Enters the running instance of that definition with winnings of so many times its cut-off.
void enterTourney(RunningApplication& app, int definitionId, double cutOffs);

/// They count toward the current period.
void grantTrophies(RunningApplication& app, TrophyType metal, int count);

} // namespace spincup
