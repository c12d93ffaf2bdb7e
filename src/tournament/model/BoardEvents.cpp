/*
 * Constructors that fix each event's type, store its parameters and write a debug line; creating
 * an event does not dispatch it here.
 */
#include "tournament/model/BoardEvents.h"

#include "platform/runtime/Logging.h"

namespace spincup {

SpincupGetAvailableLeaderboardsEvent::SpincupGetAvailableLeaderboardsEvent()
    : ControllerEvent(GET_AVAILABLE_LEADERBOARDS)
{
    Logging::debug("SpincupGetAvailableLeaderboardsEvent(", type(), ")");
}

// The flag is not stored: it only picks the type, from which isPrevious reads it back.
SpincupGetLeaderboardEvent::SpincupGetLeaderboardEvent(bool previous, int schedule, int firstRow,
                                                       int rowCount)
    : ControllerEvent(previous ? GET_PREVIOUS_LEADERBOARD : GET_CURRENT_LEADERBOARD), scheduleID(schedule),
      start(firstRow), rows(rowCount)
{
    // Logged from the members, so the line shows what the event carries.
    Logging::debug("SpincupGetLeaderboardEvent(", type(), ", scheduleID=", scheduleID, ", start=", start,
                   ", rows=", rows, ")");
}

SpincupGetAchievementsEvent::SpincupGetAchievementsEvent() : ControllerEvent(GET_ACHIEVEMENTS)
{
    Logging::debug("SpincupGetAchievementsEvent(", type(), ")");
}

} // namespace spincup
