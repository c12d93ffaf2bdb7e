#pragma once

#include "practice/World.h"

namespace spincup::practice {

/// Ranks and pays the players of every instance and every leaderboard period that has ended unsettled,
/// however long ago. The mark and the payment are in one transaction, so each is paid once.
void settle(World& world);

} // namespace spincup::practice
