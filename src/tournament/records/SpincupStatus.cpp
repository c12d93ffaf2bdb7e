/*
 * Supplies the table that ties each tournament status to its name and a description.
 */
#include "tournament/records/SpincupStatus.h"

namespace spincup {

std::span<const EnumerationRow> SpincupStatus::getList()
{
    // Static storage is needed because the returned span only points at the rows; a local array
    // would be gone after the return.
    static constexpr EnumerationRow rows[] = {
        {INACTIVE, "INACTIVE", "Not scheduled"},
        {WAITING, "WAITING", "Scheduled to be active in future"},
        {ANNOUNCED, "ANNOUNCED", "Visible to players"},
        {REGISTERING, "REGISTERING", "Open for player registrations"},
        {READY, "READY", "Registration closed and waiting for start"},
        {PLAYING, "PLAYING", "Tournament ongoing"},
        {FINISHED, "FINISHED", "Finished successfully"},
        {CANCELLED, "CANCELED", "Canceled before start"},
        {STOPPED, "STOPPED", "Stopped during game"},
        {CLOSING, "CLOSING", "Tournament time ended but prizes not paid"},
        {REMOVE, "REMOVE", "A signal to remove from active list"},
        {FULL, "FULL", "Tourney has reached max capacity"},
    };
    return rows;
}

} // namespace spincup
